#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Enemy::Tasks {

// The quick-metal wall: the caster raises its orb, the effect plays beside it, and the floor
// closes around the player's units; the caster's events are cleaned once every block has stopped.
class TaskSkillQuickMetalWallExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float END_WAIT = 2.0f;
    static constexpr glm::vec3 EFFECT_OFFSET{-0.75f, 0.0f, 0.4f};

    TaskSkillQuickMetalWallExecute() = default;
    TaskSkillQuickMetalWallExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
