/*
 * Rebuilds the map's event markers in two passes: the first hides the nodes of the map's rooms,
 * the second shows those that qualify in the visited rooms. Hiding everything first means the
 * second pass decides only what to show, and a node that no longer qualifies simply stays hidden.
 * Both passes get their nodes from RoomEvents and run one task per node.
 */
#include "tasks/exploration/TaskMapEventRefresh.h"

#include "entities/INodeDungeonEvent.h"
#include "entities/INodeDungeonEventDoor.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchINodeDungeonEventConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskINodeDungeonEventHide.h"
#include "tasks/exploration/TaskINodeDungeonEventShow.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

// Null entries are dropped here, so callers can use the pointers unchecked. The vector is the
// caller's own copy, but the nodes are not owned by it.
std::vector<Entities::INodeDungeonEvent*> TaskMapEventRefresh::RoomEvents(const RoomTile& room)
{
    std::vector<Entities::INodeDungeonEvent*> events;
    const auto& data = room.GetRoomTileData();
    if (!data) return events;
    events.reserve(data->nodeEvents.size() + data->nodeEventsDoor.size());
    for (Entities::INodeDungeonEvent* node : data->nodeEvents) {
        if (node) events.push_back(node);
    }
    for (Entities::INodeDungeonEventDoor* door : data->nodeEventsDoor) {
        if (door) events.push_back(door);
    }
    return events;
}

Brasswick::Engine::Routine TaskMapEventRefresh::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapEventRefresh] no map; no event marker is refreshed");
        co_return;
    }
    // The lists are taken before each pass: showing and hiding may change a room's nodes.
    for (RoomTile* room : std::vector<RoomTile*>(item->GetRoomTiles())) {
        if (!room) continue;
        for (Entities::INodeDungeonEvent* node : RoomEvents(*room)) {
            co_yield Execute(std::make_shared<TaskINodeDungeonEventHide>(node));
        }
    }

    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // The hide pass has already run, so without a record the markers stay hidden.
    if (!record) co_return;
    for (const glm::vec2 visited : std::vector<glm::vec2>(record->visitedRooms)) {
        RoomTile* room = item->GetRoom(visited.x, visited.y);
        // A visited position with no tile on this map is skipped, as is a room whose events the
        // side cannot view.
        if (!room || !Config::SearchNodePlayerConstraints::CanViewRoomEvents(side, room)) continue;
        const bool current = visited == record->room;
        for (Entities::INodeDungeonEvent* node : RoomEvents(*room)) {
            const bool door = dynamic_cast<Entities::INodeDungeonEventDoor*>(node) != nullptr;
            // With the squad in (3, 1), a door in visited room (2, 1) stays hidden while an event
            // there that has not ended is shown. An ended door in the current room still passes
            // this test; the show task then decides about its trigger.
            const bool shown = door ? current : !Config::SearchINodeDungeonEventConstraints::IsEnded(node);
            if (shown) co_yield Execute(std::make_shared<TaskINodeDungeonEventShow>(node));
        }
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
