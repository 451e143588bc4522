#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the support unit's healing hourglass: an enemy ability the AI hands its target to, so the skill bar's aiming
// base is all it needs when a player's unit is given it.
class TaskSkillUmbrathHourwellPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillUmbrathHourwellPrepare() = default;
    TaskSkillUmbrathHourwellPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Enemy::Tasks
