/*
 * Deals out the mission's allowance of revealed events over the rooms in random order.
 */
#include "tasks/exploration/TaskExploHideRooms.h"

#include "framework/Utils/ListExtensions.h"
#include "hub/Mission.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"

#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploHideRooms::Execute()
{
    if (!item) co_return;
    std::vector<RoomTile*> rooms = item->GetRoomTiles();
    // Shuffles the local vector, so the map's own room order is not disturbed.
    Brasswick::Utils::ListExtensions::Shuffle(rooms);
    int remaining = DungeonManager::mission ? DungeonManager::mission->nbHiddenEvents : 0;
    for (RoomTile* room : rooms) {
        // Only a room that can reveal uses up the allowance. With 2 to give and shuffled rooms
        // answering no, yes, yes, yes, the displays are set to false, true, true, false. Without a
        // mission the allowance is 0 and all are set to false.
        const bool reveal = remaining > 0 && room->CanReveal();
        room->SetDisplay(reveal);
        if (reveal) --remaining;
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
