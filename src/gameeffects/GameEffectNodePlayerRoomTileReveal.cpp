/*
 * Turns on the tile's display, working on the tile alone.
 */
#include "gameeffects/GameEffectNodePlayerRoomTileReveal.h"

#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerRoomTileReveal::Apply()
{
    auto& tile = Require(roomTile, "room tile");
    // The result is not used; the call is there to check the record before the display changes.
    Require(tile.GetRoomTileData(), "room tile record");
    tile.SetDisplay(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
