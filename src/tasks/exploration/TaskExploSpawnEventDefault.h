#pragma once

#include "entities/INodeDungeonEvent.h"
#include "tasks/exploration/TaskExploSpawnEvent.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Spawns a room's event object at the room's next free event slot.
class TaskExploSpawnEventDefault : public TaskExploSpawnEvent<Entities::INodeDungeonEvent> {
public:
    using TaskExploSpawnEvent<Entities::INodeDungeonEvent>::TaskExploSpawnEvent;

protected:
    Entities::INodeDungeonEvent* AddEvent() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
