#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the deflection shield: an enemy ability the AI hands its target to, so the skill bar's aiming
// base is all it needs when a player's unit is given it.
class TaskSkillDeflectionShieldPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillDeflectionShieldPrepare() = default;
    TaskSkillDeflectionShieldPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Enemy::Tasks
