#include "tasks/exploration/RoomTile.h"

#include "tasks/exploration/DungeonEvent.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTileData.h"

#include <algorithm>

namespace Cindral::Dungeon::Exploration {

RoomTile::RoomTile() = default;
RoomTile::~RoomTile() = default;

void RoomTile::Setup(Map* owner, glm::vec2 position, glm::vec2 basePosition, std::string roomShape)
{
    map = owner;
    data = std::make_shared<RoomTileData>();
    data->Setup(position, basePosition, std::move(roomShape));
    connections.clear();
    connectedRooms.clear();
}

void RoomTile::Generate(std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate, Room::TYPE roomType)
{
    if (!data) data = std::make_shared<RoomTileData>();
    data->roomData = std::move(roomData);
    data->roomTemplate = roomTemplate;
    data->roomType = roomType;
}

glm::vec2 RoomTile::GetPosition() const
{
    return data ? data->position : glm::vec2(0.0f);
}

void RoomTile::SetDisplay(bool flag)
{
    if (data) data->revealEvent = flag;
    RefreshEvent();
}

void RoomTile::AddConnection(RoomConnection* connection)
{
    if (!connection || std::find(connections.begin(), connections.end(), connection) != connections.end()) return;
    connections.push_back(connection);
    RoomTile* other = connection->GetRoom1() == this ? connection->GetRoom2() : connection->GetRoom1();
    if (other && std::find(connectedRooms.begin(), connectedRooms.end(), other) == connectedRooms.end()) {
        connectedRooms.push_back(other);
    }
}

void RoomTile::GenerateDoors()
{
    doorCount = static_cast<int>(connections.size());
}

void RoomTile::AddNodeEvent(Entities::INodeDungeonEvent* nodeEvent)
{
    if (data && nodeEvent) data->nodeEvents.push_back(nodeEvent);
}

void RoomTile::AddNodeEventDoor(Entities::INodeDungeonEventDoor* door)
{
    if (data && door) data->nodeEventsDoor.push_back(door);
}

bool RoomTile::CanAddEvent(const std::shared_ptr<DungeonEvent>& /*dungeonEvent*/) const
{
    return data && !data->dungeonEvent;
}

bool RoomTile::AddEvent(std::shared_ptr<DungeonEvent> dungeonEvent, std::shared_ptr<Objective> objective,
                        const std::vector<std::shared_ptr<Glyph>>* glyphs)
{
    if (!CanAddEvent(dungeonEvent)) return false;
    if (objective) data->eventByObjectives.emplace_back(dungeonEvent, std::move(objective));
    data->glyphs.clear();
    if (glyphs && dungeonEvent && dungeonEvent->type == DungeonEvent::TYPE::GLYPH) data->glyphs = *glyphs;
    data->dungeonEvent = std::move(dungeonEvent);
    return true;
}

} // namespace Cindral::Dungeon::Exploration
