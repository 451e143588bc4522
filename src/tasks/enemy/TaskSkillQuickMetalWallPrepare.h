#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The aim of the quick-metal wall skill: the AI uses it without a target, so the skill bar's aiming
// base is all it needs.
class TaskSkillQuickMetalWallPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillQuickMetalWallPrepare() = default;
    TaskSkillQuickMetalWallPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Enemy::Tasks
