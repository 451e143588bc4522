#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The star-god speaks: the use is paid, the camera centres on the boss, and while its sequence of
// taunt lines lasts it says the next one in the story dialog (its name floating over it) and the
// sequence moves on. Past the last line, or without its definition, only the camera moves. A
// definition without a speaking character has the boss speak under its own name and avatar.
class TaskSkillOrrivaxTaunt : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float CAMERA_TOLERANCE = 2.0f;

    TaskSkillOrrivaxTaunt() = default;
    TaskSkillOrrivaxTaunt(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
