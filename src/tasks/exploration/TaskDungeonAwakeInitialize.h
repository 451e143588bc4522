#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Gives the mission's awakening gauge its start value. Here: it notes the call ("TaskDungeonAwakeInitialize"); the rules come with that work.
class TaskDungeonAwakeInitialize : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
