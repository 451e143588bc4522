#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the quick-metal reset skill: the AI uses it without a target, so the skill bar's aiming
// base is all it needs.
class TaskSkillQuickMetalResetPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillQuickMetalResetPrepare() = default;
    TaskSkillQuickMetalResetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Enemy::Tasks
