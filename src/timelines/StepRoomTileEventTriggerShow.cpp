#include "timelines/StepRoomTileEventTriggerShow.h"

#include "entities/INodeDungeonEventDoor.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Timelines {

void StepRoomTileEventTriggerShow::Start()
{
    if (!door || !Exploration::DungeonManager::map) return;
    const glm::vec2 position = door->GetRoom2();
    if (Exploration::RoomTile* room = Exploration::DungeonManager::map->GetRoom(position.x, position.y)) {
        room->SetDungeonEventMod(true, door);
    }
}

} // namespace Cindral::Dungeon::Timelines
