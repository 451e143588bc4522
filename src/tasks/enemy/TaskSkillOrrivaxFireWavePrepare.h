#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the star-god's fire wave: the boss's AI uses it without a target, so the skill bar's
// aiming base is all it needs.
class TaskSkillOrrivaxFireWavePrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillOrrivaxFireWavePrepare() = default;
    TaskSkillOrrivaxFireWavePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Enemy::Tasks
