#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Puts the current entry's turn off to the end of the full turn (after the end-turn-delay
// tutorial, once per campaign) and goes on with the next entry on a clean stack.
class TaskBattleTurnEntityExecuteDelay : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
