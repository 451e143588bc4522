#include "tasks/exploration/Map.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/DungeonEvent.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Exploration {

using Brasswick::Engine::GameObject;

Map::Map(GameObject* parent, const Brasswick::Engine::Bounds& mapBounds, Brasswick::Engine::Scene* scene)
    : bounds(mapBounds), offset(mapBounds.Min().x, mapBounds.Min().z)
{
    containerFloor = MakeContainer("ContainerFloor", parent, scene);
    containerRoom = MakeContainer("ContainerRoom", parent, scene);
    containerConnection = MakeContainer("ContainerConnection", parent, scene);
    containerEvent = MakeContainer("ContainerEvent", parent, scene);
}

Map::~Map() = default;

GameObject* Map::MakeContainer(const char* name, GameObject* parent, Brasswick::Engine::Scene* scene)
{
    GameObject* container = nullptr;
    if (parent) {
        container = parent->CreateChild(name);
    } else if (scene) {
        container = scene->CreateGameObject(name);
    } else if (auto* app = Brasswick::Engine::Application::Current()) {
        if (auto* active = app->Scenes().GetActiveScene()) container = active->CreateGameObject(name);
    }
    if (container) container->GetTransform().SetPosition(glm::vec3(0.0f));
    return container;
}

RoomTile* Map::SetupRoom(float x, float y, const std::string& roomShape)
{
    if (!containerRoom) return nullptr;
    GameObject* object = containerRoom->CreateChild("RoomTile");
    object->GetTransform().SetPosition(glm::vec3(x, 0.0f, y));
    auto* room = object->AddComponent<RoomTile>();
    room->Setup(this, glm::vec2(x, y) - offset, glm::vec2(x, y), roomShape);
    roomTiles.push_back(room);
    return room;
}

void Map::GenerateRoom(RoomTile* room, std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate,
                       Room::TYPE roomType)
{
    if (room) room->Generate(std::move(roomData), roomTemplate, roomType);
}

RoomConnection* Map::SetupConnection(float startX, float startY, RoomAroundTile::DIRECTION startSide, float endX,
                                     float endY, RoomAroundTile::DIRECTION endSide)
{
    RoomTile* room1 = GetRoom(std::trunc(startX) - std::trunc(offset.x), std::trunc(startY) - std::trunc(offset.y));
    RoomTile* room2 = GetRoom(std::trunc(endX) - std::trunc(offset.x), std::trunc(endY) - std::trunc(offset.y));
    if (!room1 || !room2) return nullptr;
    auto connection = std::make_shared<RoomConnection>(room1, startSide, room2, endSide);
    connection->SetBaseStart(glm::vec2(startX, startY));
    connection->SetBaseEnd(glm::vec2(endX, endY));
    RoomConnection* raw = connection.get();
    room1->AddConnection(raw);
    room2->AddConnection(raw);
    roomConnections.push_back(std::move(connection));
    return raw;
}

bool Map::GenerateConnection(RoomConnection* connection)
{
    return connection != nullptr;
}

GameObject* Map::SpawnEvent(const DungeonEvent& dungeonEvent, const glm::vec3& worldPosition)
{
    auto* app = Brasswick::Engine::Application::Current();
    if (dungeonEvent.node.empty() || !app || !containerEvent) return nullptr;
    std::string error;
    GameObject* object = app->Scenes().Instantiate(dungeonEvent.node, containerEvent, &error);
    if (!object) {
        Brasswick::Engine::Log::Error("Event " + dungeonEvent.name + " has no node to spawn: " + error);
        return nullptr;
    }
    object->GetTransform().SetPosition(worldPosition);
    return object;
}

RoomTile* Map::GetRoom(float x, float y) const
{
    for (RoomTile* room : roomTiles) {
        const glm::vec2 position = room->GetPosition();
        if (position.x == x && position.y == y) return room;
    }
    return nullptr;
}

void Map::RemoveCindralPointer(NodeDungeonPointer* marker)
{
    const auto found = std::find(cindralPointers.begin(), cindralPointers.end(), marker);
    if (found != cindralPointers.end()) cindralPointers.erase(found);
}

std::vector<RoomConnection*> Map::GetRoomConnections() const
{
    std::vector<RoomConnection*> all;
    all.reserve(roomConnections.size());
    for (const auto& connection : roomConnections) all.push_back(connection.get());
    return all;
}

} // namespace Cindral::Dungeon::Exploration
