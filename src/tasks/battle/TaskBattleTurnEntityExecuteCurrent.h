#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Runs the current turn entry's main task; with no current entry, or an entry without main task,
// the turn is ended at once. Also how a restored battle resumes its current entry.
class TaskBattleTurnEntityExecuteCurrent : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
