#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// A shield generator's explosion through its skill: the use is paid, then every target the skill's
// default targeting finds around the generator is handled in order. One already dead is
// disintegrated (the generator its killer) and 1 s passes; a living one takes the skill's flat hit
// (no dodge, critical or random roll) without a wait.
class TaskSkillGeneratorExplodeExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float DISINTEGRATE_WAIT = 1.0f;

    TaskSkillGeneratorExplodeExecute() = default;
    TaskSkillGeneratorExplodeExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
