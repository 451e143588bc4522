#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of a lord's heal of every ally: an enemy ability the AI hands its target to, so the skill bar's aiming
// base is all it needs when a player's unit is given it.
class TaskSkillLordHealAllPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillLordHealAllPrepare() = default;
    TaskSkillLordHealAllPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Enemy::Tasks
