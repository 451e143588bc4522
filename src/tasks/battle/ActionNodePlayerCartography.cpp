/*
 * Applies one reveal effect per listed tile.
 */
#include "tasks/battle/ActionNodePlayerCartography.h"

#include "gameeffects/GameEffectNodePlayerRoomTileReveal.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionNodePlayerCartography::ManageGameEffects()
{
    for (Exploration::RoomTile* tile : roomTiles) {
        // Null entries are skipped without ending the loop. A tile listed twice gets two effects,
        // and an empty list gets none.
        if (tile) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerRoomTileReveal>(item, tile));
    }
}

} // namespace Cindral::Dungeon::Battle::Actions
