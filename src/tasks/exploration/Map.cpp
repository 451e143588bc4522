#include "tasks/exploration/Map.h"

#include "framework/Libraries/MapLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tilegrid/TileGrid.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/DungeonEvent.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

namespace Cindral::Dungeon::Exploration {

using Brasswick::Engine::GameObject;

namespace {

bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string Show(const glm::vec3& v)
{
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

// The cell a coordinate falls in, truncated toward zero; false when it cannot be a cell at all.
bool Cell(float value, int& cell)
{
    if (!std::isfinite(value)) return false;
    const float truncated = std::trunc(value);
    if (truncated < -static_cast<float>(Map::kMaxSide) || truncated > static_cast<float>(Map::kMaxSide)) return false;
    cell = static_cast<int>(truncated);
    return true;
}

} // namespace

std::optional<std::string> Map::CheckBounds(const Brasswick::Engine::Bounds& value)
{
    if (!Finite(value.center) || !Finite(value.extents) || !Finite(value.Min()) || !Finite(value.Size())) {
        return "bounds: centre " + Show(value.center) + ", extents " + Show(value.extents) + " are not finite";
    }
    const glm::vec3 size = value.Size();
    const float sideX = std::trunc(size.x);
    const float sideY = std::trunc(size.y);
    if (sideX < 0.0f || sideY < 0.0f || sideX > static_cast<float>(kMaxSide) || sideY > static_cast<float>(kMaxSide)) {
        return "bounds: size " + Show(size) + " does not span 0 to " + std::to_string(kMaxSide) + " cells on a side";
    }
    return std::nullopt;
}

Map::Map(GameObject* parent, const Brasswick::Engine::Bounds& mapBounds, Brasswick::Engine::Scene* scene)
    : bounds(mapBounds)
{
    containerFloor = MakeContainer("ContainerFloor", parent, scene);
    containerRoom = MakeContainer("ContainerRoom", parent, scene);
    containerConnection = MakeContainer("ContainerConnection", parent, scene);
    containerEvent = MakeContainer("ContainerEvent", parent, scene);

    if (const auto refused = CheckBounds(bounds)) {
        Brasswick::Engine::Log::Error("Map: " + *refused + "; the map has no cells");
    } else {
        offset = bounds.Min();
        width = static_cast<std::int32_t>(std::trunc(bounds.Size().x));
        height = static_cast<std::int32_t>(std::trunc(bounds.Size().y));
    }
    grid = std::make_unique<Brasswick::Engine::TileGrid>(width, height);
}

bool Map::InMap(float x, float y) const
{
    int cellX = 0;
    int cellY = 0;
    return Cell(x, cellX) && Cell(y, cellY) && cellX >= 0 && cellY >= 0 && cellX < width && cellY < height;
}

bool Map::IsWalkable(float x, float y) const
{
    int cellX = 0;
    int cellY = 0;
    return Cell(x, cellX) && Cell(y, cellY) && grid->IsWalkable(cellX, cellY);
}

glm::vec3 Map::GridToWorld(float x, float y, float worldHeight) const
{
    return {x + offset.x, worldHeight, y + offset.y};
}

Brasswick::Engine::Bounds Map::GetCameraBounds() const
{
    Brasswick::Engine::Bounds camera;
    const glm::vec3 size = bounds.Size();
    camera.center = glm::vec3(bounds.center.x, 0.0f, bounds.center.y);
    camera.extents = glm::vec3(size.x - 10.0f, 0.0f, size.y - 10.0f) * 0.5f;
    return camera;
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

RoomTile* Map::SetupRoom(float x, float y, std::shared_ptr<RoomShape> roomShape)
{
    if (!containerRoom) return nullptr;
    const auto* library = Brasswick::Libraries::MapLibrary::Instance();
    auto* app = Brasswick::Engine::Application::Current();
    GameObject* object = nullptr;
    if (library && app && !library->roomTile.empty()) {
        std::string error;
        object = app->Scenes().Instantiate(library->roomTile, containerRoom, &error);
        if (!object) Brasswick::Engine::Log::Error("Map: roomTile '" + library->roomTile + "' cannot be made: " + error);
    }
    if (!object) object = containerRoom->CreateChild("RoomTile");
    object->GetTransform().SetPosition(glm::vec3(x, 0.0f, y));
    object->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* room = object->GetComponent<RoomTile>();
    if (!room) room = object->AddComponent<RoomTile>();
    room->Setup(this, glm::vec2(x - offset.x, y - offset.y), glm::vec2(x, y), std::move(roomShape));
    roomTiles.push_back(room);
    return room;
}

void Map::GenerateRoom(RoomTile* room, std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate,
                       Room::TYPE roomType)
{
    if (!room) return;
    room->Generate(std::move(roomData), roomTemplate, roomType);
    for (const glm::vec2& cell : room->GetGridPositions()) {
        if (InMap(cell.x, cell.y)) grid->SetWalkable(static_cast<int>(cell.x), static_cast<int>(cell.y), false);
    }
    for (const RoomAroundTile* around : room->GetAroundTiles()) {
        grid->SetPrice(static_cast<int>(around->position.x), static_cast<int>(around->position.y), 2);
    }
}

RoomConnection* Map::SetupConnection(float startX, float startY, RoomAroundTile::DIRECTION startSide, float endX,
                                     float endY, RoomAroundTile::DIRECTION endSide)
{
    RoomTile* room1 = GetRoom(std::trunc(startX) - std::trunc(offset.x), std::trunc(startY) - std::trunc(offset.y));
    RoomTile* room2 = GetRoom(std::trunc(endX) - std::trunc(offset.x), std::trunc(endY) - std::trunc(offset.y));
    for (const auto& [room, x, y] : {std::tuple{room1, startX, startY}, std::tuple{room2, endX, endY}}) {
        if (room) continue;
        Brasswick::Engine::Log::Error("Map: no room stands at " + Saves::SaveChecks::Show(glm::vec2(x, y)) +
                                      " for a road to end at; the road is not made");
        return nullptr;
    }
    auto connection = std::make_shared<RoomConnection>(grid.get(), room1, startSide, room2, endSide);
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
    if (!connection || !connection->Generate()) return false;
    for (const glm::vec2& cell : connection->GetPath()) {
        RoadTile* tile = connection->GetRoadTile(cell, containerConnection);
        if (!tile) return false;
        tile->GetTransform()->SetPosition(glm::vec3(offset.x + cell.x, 0.0f, cell.y + offset.y));
        tile->Setup(this, cell);
        connection->AddRoadTile(tile);
    }
    return true;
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

std::vector<RoomTile*> Map::GetRoomsAtPositionFromStart(std::int32_t distance) const
{
    std::vector<RoomTile*> rooms;
    for (RoomTile* room : roomTiles) {
        if (room && room->bfsData.range == distance) rooms.push_back(room);
    }
    return rooms;
}

} // namespace Cindral::Dungeon::Exploration
