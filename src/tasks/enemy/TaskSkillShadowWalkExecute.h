#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The stealth walk: the owner takes the skill's owner buffs (the stealth), a "stealth" text shows
// over it, then the skill end task runs (which acts only for a unit of the player's side).
class TaskSkillShadowWalkExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillShadowWalkExecute() = default;
    TaskSkillShadowWalkExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
