#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Lowers every raised quick-metal block and waits until all are down. Here: it notes the call
// and moves no block.
class TaskQuickMetalReset : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
