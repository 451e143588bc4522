#include "tasks/exploration/TaskMapRoomHide.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskMapEventRefresh.h"
#include "timelines/StepRoadTileBlur.h"
#include "timelines/StepUIDungeonEventTriggerHide.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskMapRoomHide::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapRoomHide] no map; nothing is hidden");
        co_return;
    }
    for (RoomTile* room : item->GetRoomTiles()) {
        if (room && room->GetPosition() != roomPosition) room->Hide();
    }

    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (record) {
        for (const glm::vec2 visited : record->visitedRooms) {
            RoomTile* room = item->GetRoom(visited.x, visited.y);
            if (!room) continue;
            room->Visit();
            if (!Config::SearchNodePlayerConstraints::CanViewRoomEvents(side, room)) continue;
            for (Entities::INodeDungeonEvent* node : TaskMapEventRefresh::RoomEvents(*room)) {
                AppendStep(std::make_shared<Timelines::StepUIDungeonEventTriggerHide>(node));
            }
        }
    }

    for (RoomConnection* connection : item->GetRoomConnections()) {
        if (!connection) continue;
        const RoomTile* first = connection->GetRoom1();
        const RoomTile* second = connection->GetRoom2();
        const bool walked = record && first && second && record->HasVisited(first->GetPosition()) &&
                            record->HasVisited(second->GetPosition());
        for (RoadTile* road : connection->GetRoadTiles(first)) {
            AppendStep(std::make_shared<Timelines::StepRoadTileBlur>(road, walked));
        }
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
