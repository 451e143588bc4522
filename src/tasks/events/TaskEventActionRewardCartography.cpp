/*
 * Builds the list of rooms to reveal from the map, then passes it to one cartography action and
 * adds the line. A missing player side or map ends the task with a warning, before anything is
 * queued.
 */
#include "tasks/events/TaskEventActionRewardCartography.h"

#include <vector>
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/battle/ActionNodePlayerCartography.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCartography.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardCartography::Execute()
{
    co_yield TaskEventActionReward::Execute();
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardCartography");
    if (!side) co_return;
    Map* map = DungeonManager::map.get();
    if (!map) {
        WarnMissing("TaskEventActionRewardCartography", "map");
        co_return;
    }
    std::vector<RoomTile*> rooms;
    // For any value other than ALL or NEIGHBORS the list stays empty, yet the action and the line
    // are still queued.
    if (roomTileReveal == DungeonEventDialogAction::ROOMTILE_REVEAL::ALL) {
        rooms = map->GetRoomTiles();
    } else if (roomTileReveal == DungeonEventDialogAction::ROOMTILE_REVEAL::NEIGHBORS) {
        const auto record = side->GetNodePlayerData();
        // Without a player record, neighbours are sought around room (0,0).
        const glm::vec2 current = record ? record->room : glm::vec2(0.0f);
        for (RoomConnection* connection : map->GetRoomConnections()) {
            RoomTile* first = connection ? connection->GetRoom1() : nullptr;
            RoomTile* second = connection ? connection->GetRoom2() : nullptr;
            if (!first || !second) continue;
            if (first->GetPosition() != current && second->GetPosition() != current) continue;
            // Both ends are added for each road. From (1,1) with roads to (1,2) and (2,1), the
            // list is (1,1), (1,2), (1,1), (2,1), so the current room repeats. A room with no road
            // gives an empty list.
            rooms.push_back(first);
            rooms.push_back(second);
        }
    }
    AddAction(std::make_shared<Battle::Actions::ActionNodePlayerCartography>(side, std::move(rooms)));
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardCartography>(roomTileReveal));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
