#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The first task the blackbox runs when an exploration starts. When the mission is entered
// from a save it restores the mission instead (and clears the flag once that has run); the
// generation of a new mission comes with the mission start work.
class TaskExploInitialize : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
