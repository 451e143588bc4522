#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Moves the current turn entry back in the turn order and goes on with the next. Here: it notes
// the call; the turn loop comes with the battle flow work.
class TaskBattleTurnEntityExecuteDelay : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
