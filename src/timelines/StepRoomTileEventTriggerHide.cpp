/*
 * Clears the event mod on the room that DoorRoom finds; on null the error is already reported and
 * the inherited Update ends the step.
 */
#include "timelines/StepRoomTileEventTriggerHide.h"

#include "entities/INodeDungeonEventDoor.h"
#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Timelines {

void StepRoomTileEventTriggerHide::Start()
{
    if (Exploration::RoomTile* room = DoorRoom()) room->SetDungeonEventMod(false, nullptr);
}

} // namespace Cindral::Dungeon::Timelines
