/*
 * Fills in a map in three passes that must keep their order: each room is generated and its
 * objects initialised, then the connections between rooms are generated, then the doors are made.
 * What a room becomes is decided from its own tile data and event, with defaults where the event
 * sets nothing. Failure is kept in fail, which the caller reads through Failed once the task has
 * run.
 */
#include "tasks/exploration/TaskExploGenerateRoom.h"

#include "platform/scene/GameObject.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploGenerateRoom::Execute()
{
    if (!map) {
        fail = true;
        co_return;
    }
    for (RoomTile* room : map->GetRoomTiles()) {
        RoomTemplateData::TEMPLATE roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_1;
        Room::TYPE roomType = Room::TYPE::FIGHT;
        std::shared_ptr<RoomData> roomData;
        const auto& data = room->GetRoomTileData();
        if (const DungeonEvent* event = data ? data->dungeonEvent.get() : nullptr) {
            // The template counts only together with a room: an event with constrainTemplate set
            // but no roomData still gets TEMPLATE_1, while its constrainRoomType below applies on
            // its own.
            if (event->constrainRoom && event->roomData) {
                roomData = event->roomData;
                if (event->constrainTemplate) roomTemplate = event->roomDataTemplate;
            }
            if (event->constrainRoomType) roomType = event->roomType;
        }
        map->GenerateRoom(room, roomData, roomTemplate, roomType);
        co_yield Execute(std::make_shared<TaskObjectInitialize>(room->GetGameObject()));
    }
    for (RoomConnection* connection : map->GetRoomConnections()) {
        if (!map->GenerateConnection(connection)) {
            fail = true;
            co_return;
        }
    }
    for (RoomTile* room : map->GetRoomTiles()) room->GenerateDoors();
}

} // namespace Cindral::Dungeon::Exploration::Tasks
