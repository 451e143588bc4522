#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Rebuilds every room's map icon from its events, then waits a frame.
class TaskExploRefreshRooms : public Blackbox::Tasks::TaskItem<Map*> {
public:
    explicit TaskExploRefreshRooms(Map* map) : TaskItem(map) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
