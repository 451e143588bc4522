#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The first task the blackbox runs when an exploration starts. It has no work of its own
// yet: its routine ends at once.
class TaskExploInitialize : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
