/*
 * Calls Visit on the room tile if the reference still resolves when the step starts, and passes
 * over a null without an error.
 */
#include "timelines/StepRoomTileShow.h"

#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Timelines {

StepRoomTileShow::StepRoomTileShow(Exploration::RoomTile* tile) : tile(tile)
{
    // The class has no Update of its own, so finishing at once rests on this call.
    SetInstant();
}

void StepRoomTileShow::Start()
{
    if (Exploration::RoomTile* room = tile.Get()) room->Visit();
}

} // namespace Cindral::Dungeon::Timelines
