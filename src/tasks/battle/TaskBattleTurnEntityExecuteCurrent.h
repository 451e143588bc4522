#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Runs the current turn entry's main task (or ends the entry), so the turn loop goes on from
// it. Here: it notes the call; the turn loop comes with the battle flow work.
class TaskBattleTurnEntityExecuteCurrent : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
