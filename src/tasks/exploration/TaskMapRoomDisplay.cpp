#include "tasks/exploration/TaskMapRoomDisplay.h"

#include "blackbox/StepWait.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskMapEventRefresh.h"
#include "timelines/StepRoadTileFocus.h"
#include "timelines/StepRoomTileShow.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

constexpr float kFightRoomPause = 1.0f;

} // namespace

Brasswick::Engine::Routine TaskMapRoomDisplay::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapRoomDisplay] no map; nothing is shown");
        co_return;
    }
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (record) {
        for (const glm::vec2 visited : record->visitedRooms) {
            RoomTile* room = item->GetRoom(visited.x, visited.y);
            if (!room) continue;
            AppendStep(std::make_shared<Timelines::StepRoomTileShow>(room));
            if (visited == roomPositionCurrent) {
                for (RoomConnection* connection : room->GetConnections()) {
                    if (!connection) continue;
                    room->SetCurrent();
                    for (RoadTile* road : connection->GetRoadTiles(connection->GetRoom1())) {
                        AppendStep(std::make_shared<Timelines::StepRoadTileFocus>(road));
                    }
                }
            }
            if (room->IsFight()) AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kFightRoomPause));
        }
    }
    co_yield Execute(std::make_shared<TaskMapEventRefresh>(item));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
