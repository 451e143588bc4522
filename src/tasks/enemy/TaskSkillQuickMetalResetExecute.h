#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Enemy::Tasks {

// The quick-metal reset: the effect beside the caster and its orb, then every raised block sinks;
// the caster's events are cleaned once every block is down.
class TaskSkillQuickMetalResetExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float END_WAIT = 6.0f;
    // Where the effect plays, from the caster's centre: beside its casting hand.
    static constexpr glm::vec3 EFFECT_OFFSET{-0.75f, 0.0f, 0.4f};

    TaskSkillQuickMetalResetExecute() = default;
    TaskSkillQuickMetalResetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
