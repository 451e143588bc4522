#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The exploration's refresh after an event step or a battle. Here: it notes the call ("TaskExploRefreshIdle"); the refresh comes with the exploration flow work.
class TaskExploRefreshIdle : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
