/*
 * Calls Init on the room tile if the reference still resolves when the step starts, and passes
 * over a null without an error.
 */
#include "timelines/StepRoomTileHide.h"

#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Timelines {

StepRoomTileHide::StepRoomTileHide(Exploration::RoomTile* tile) : tile(tile)
{
    // The class has no Update of its own, so finishing at once rests on this call.
    SetInstant();
}

void StepRoomTileHide::Start()
{
    if (Exploration::RoomTile* room = tile.Get()) room->Init();
}

} // namespace Cindral::Dungeon::Timelines
