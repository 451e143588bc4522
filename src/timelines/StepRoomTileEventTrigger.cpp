/*
 * Turns the door into the map room that the derived steps change in their Start, and reports
 * whatever stops it. Update reads the same `missing` state to choose between ending at once and
 * ending a frame later.
 */
#include "timelines/StepRoomTileEventTrigger.h"

#include "entities/INodeDungeonEventDoor.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The order matters: the door gives the position, and the map turns that position into a room.
Exploration::RoomTile* StepRoomTileEventTrigger::DoorRoom()
{
    if (!door) {
        missing.Report(*this, "door event");
        return nullptr;
    }
    if (!Exploration::DungeonManager::map) {
        missing.Report(*this, "mission map");
        return nullptr;
    }
    const glm::vec2 position = door->GetRoom2();
    Exploration::RoomTile* room = Exploration::DungeonManager::map->GetRoom(position.x, position.y);
    if (!room) {
        // The casts only shape the message: a coordinate of 3 reads "3", where to_string on the
        // float would give "3.000000".
        missing.Report(*this, "room at (" + std::to_string(static_cast<int>(position.x)) + ", " +
                                  std::to_string(static_cast<int>(position.y)) + ") behind the door");
    }
    return room;
}

bool StepRoomTileEventTrigger::Update(float)
{
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
