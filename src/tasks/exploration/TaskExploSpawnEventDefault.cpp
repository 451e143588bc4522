/*
 * Supplies the base task's node by asking the map for it; a null map gives none, which ends the
 * spawn at once.
 */
#include "tasks/exploration/TaskExploSpawnEventDefault.h"

#include "tasks/exploration/Map.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Entities::INodeDungeonEvent* TaskExploSpawnEventDefault::AddEvent()
{
    return map ? map->AddEvent(dungeonEvent, roomPosition) : nullptr;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
