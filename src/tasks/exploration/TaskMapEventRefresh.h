#pragma once

#include "blackbox/TaskItem.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {
class Map;
class RoomTile;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Hides every event marker of the map, then shows those of the visited rooms whose events the
// side can see: door events in the current room only, any other event unless it has ended.
// Showing a door of the current room makes the room behind it choosable. Without a map it warns
// and refreshes nothing.
class TaskMapEventRefresh : public Blackbox::Tasks::TaskItem<Map*> {
public:
    explicit TaskMapEventRefresh(Map* map) : TaskItem(map) {}

    // The room's event nodes, then its door nodes, as they stand now; none without a record.
    static std::vector<Entities::INodeDungeonEvent*> RoomEvents(const RoomTile& room);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
