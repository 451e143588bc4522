#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Ends the current turn entry and goes on with the next. Here: it notes the call; the turn loop
// comes with the battle flow work.
class TaskBattleTurnEntityExecuteEnd : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
