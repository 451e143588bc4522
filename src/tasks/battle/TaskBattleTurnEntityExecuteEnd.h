#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Ends the current turn entry: input cleared, the timeline played out, the reaction pass, the
// entry's own end task, the entry marked executed, then the loop again on a clean stack. With no
// current entry the loop restarts at once.
class TaskBattleTurnEntityExecuteEnd : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
