#pragma once

#include "tasks/interactive/TaskQuickMetalFloor.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Sinks every raised quick-metal block in 6 s and waits until all are down (the reset skill, and
// the end of a player's action that left a lord dead).
class TaskQuickMetalReset : public TaskQuickMetalFloor {
public:
    static constexpr float DURATION = 6.0f;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
