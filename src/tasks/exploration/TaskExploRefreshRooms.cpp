/*
 * Calls RefreshEvent on each non-null room of the map; the frame is waited even with a null map,
 * so the caller's timing does not depend on it.
 */
#include "tasks/exploration/TaskExploRefreshRooms.h"

#include "framework/Utils/CustomWaitForNextFrame.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploRefreshRooms::Execute()
{
    if (item) {
        for (RoomTile* room : item->GetRoomTiles()) {
            if (room) room->RefreshEvent();
        }
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
}

} // namespace Cindral::Dungeon::Exploration::Tasks
