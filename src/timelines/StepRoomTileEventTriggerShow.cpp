/*
 * Hands the step's own door to the room that DoorRoom finds, so the door must still exist when the
 * step starts.
 */
#include "timelines/StepRoomTileEventTriggerShow.h"

#include "entities/INodeDungeonEventDoor.h"
#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Timelines {

void StepRoomTileEventTriggerShow::Start()
{
    if (Exploration::RoomTile* room = DoorRoom()) room->SetDungeonEventMod(true, door);
}

} // namespace Cindral::Dungeon::Timelines
