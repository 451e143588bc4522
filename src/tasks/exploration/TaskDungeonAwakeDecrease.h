#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Lowers the awakening gauge by nb while the mission uses it, never below 0, and takes the
// modifiers of the levels left out of force. No panel, no event, and woken objects stay awake.
class TaskDungeonAwakeDecrease : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskDungeonAwakeDecrease(int nb) : nb(nb) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    int nb;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
