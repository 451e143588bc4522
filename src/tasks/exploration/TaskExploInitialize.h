#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The exploration's first task; the exploration issue fills it in.
class TaskExploInitialize : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
