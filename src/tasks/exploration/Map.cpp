/*
 * Builds the exploration map on a grid whose cells count from 0; offset, the lower corner of the
 * bounds, moves them into the world, where grid y becomes world z. Rooms come from SetupRoom and
 * then GenerateRoom, roads between them from SetupConnection and then GenerateConnection, and
 * events are placed in rooms found by position. SetStartRoom spreads distances over the rooms.
 * GenerateFloor belongs after the rooms, since it keeps holes away from their cells, and it uses
 * the pattern SynthesiseFloorPattern prepared when there is one.
 */
#include "tasks/exploration/Map.h"

#include "entities/INodeDungeonEventDoor.h"
#include "framework/Libraries/MapLibrary.h"
#include "framework/Utils/ListExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tilegrid/TileGrid.h"
#include "tasks/exploration/BFSRoomTile.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Cindral::Dungeon::Exploration {

using Brasswick::Engine::GameObject;
using Brasswick::Libraries::MapLibrary;

namespace {

// The floor pattern's synthesis: 3 x 3 windows, ten flip proposals per cell.
constexpr int kFloorPatternSize = 3;
constexpr int kFloorIterations = 10;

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

// Whole numbers print without decimals.
std::string Number(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The cell a coordinate falls in, truncated toward zero; false when it cannot be a cell at all.
bool Cell(float value, int& cell)
{
    if (!std::isfinite(value)) return false;
    // The limit is tested while the value is still a float, because converting a float outside the
    // range of int is undefined. Truncation makes 4.9 cell 4 and -0.5 cell 0.
    const float truncated = std::trunc(value);
    if (truncated < -static_cast<float>(Map::kMaxSide) || truncated > static_cast<float>(Map::kMaxSide)) return false;
    cell = static_cast<int>(truncated);
    return true;
}

} // namespace

// Returns the reason the bounds cannot hold a map, or nothing when they can. Sides are counted on
// x and y in whole cells, so a size of 12.9 gives 12; 0 and kMaxSide are both accepted.
std::optional<std::string> Map::CheckBounds(const Brasswick::Engine::Bounds& value)
{
    // The derived corner and size are tested too, because finite but huge values can overflow when
    // combined. A NaN has to be caught here, since it would pass the comparisons below unnoticed.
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
    // Made on both paths, so a refused map still has a grid and later calls need no null check.
    grid = std::make_unique<Brasswick::Engine::TileGrid>(width, height);
}

bool Map::InMap(float x, float y) const
{
    int cellX = 0;
    int cellY = 0;
    // Cell writes its output only on success, and && stops at the first failure, so a refused
    // coordinate is not compared.
    return Cell(x, cellX) && Cell(y, cellY) && cellX >= 0 && cellY >= 0 && cellX < width && cellY < height;
}

bool Map::IsWalkable(float x, float y) const
{
    int cellX = 0;
    int cellY = 0;
    return Cell(x, cellX) && Cell(y, cellY) && grid->IsWalkable(cellX, cellY);
}

// With an offset of (-20, -15), cell (3, 4) stands at (-17, worldHeight, -11).
glm::vec3 Map::GridToWorld(float x, float y, float worldHeight) const
{
    return {x + offset.x, worldHeight, y + offset.y};
}

// Turns the x/y bounds into the world's x/z plane and takes 10 units off each full side, 5 at each
// edge. A map of 40 by 30 gives extents of 15 and 10.
Brasswick::Engine::Bounds Map::GetCameraBounds() const
{
    Brasswick::Engine::Bounds camera;
    const glm::vec3 size = bounds.Size();
    camera.center = glm::vec3(bounds.center.x, 0.0f, bounds.center.y);
    camera.extents = glm::vec3(size.x - 10.0f, 0.0f, size.y - 10.0f) * 0.5f;
    return camera;
}

Map::~Map() = default;

// The parent wins over the given scene, and that scene over the active one. The result is null
// when there is none of them, which SetupRoom, SpawnEvent and GenerateFloor check before creating
// anything.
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

// x and y are world coordinates; the room is given both its grid position, with offset taken off,
// and its world position. On a null result no object is left in the scene.
RoomTile* Map::SetupRoom(float x, float y, std::shared_ptr<RoomShape> roomShape)
{
    if (!containerRoom) return nullptr;
    GameObject* object = nullptr;
    RoomTile* room = nullptr;
    if (const auto* library = MapLibrary::Instance()) {
        auto* app = Brasswick::Engine::Application::Current();
        std::string error = "the field is empty";
        if (!library->roomTile.empty() && app) object = app->Scenes().Instantiate(library->roomTile, containerRoom, &error);
        room = object ? object->GetComponent<RoomTile>() : nullptr;
        if (!room) {
            if (object) {
                GameObject::DestroyImmediate(object);
                error = "'" + library->roomTile + "' has no RoomTile";
            }
            Brasswick::Engine::Log::Error("MapLibrary roomTile: " + error + "; no room stands at (" +
                                          Number(x) + ", " + Number(y) + ")");
            return nullptr;
        }
    } else {
        // A map made for lookups alone (no map library loaded): a bare room tile.
        object = containerRoom->CreateChild("RoomTile");
        room = object->AddComponent<RoomTile>();
    }
    object->GetTransform().SetPosition(glm::vec3(x, 0.0f, y));
    // The quaternion constructor takes w first, so this is the identity rotation.
    object->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    room->Setup(this, glm::vec2(x - offset.x, y - offset.y), glm::vec2(x, y), std::move(roomShape));
    roomTiles.push_back(room);
    return room;
}

// Fills a placed room and marks the grid: the room's own cells are closed and the cells around it
// get a price of 2. SetupConnection hands this same grid to the roads, so rooms should be
// generated before roads are.
void Map::GenerateRoom(RoomTile* room, std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate,
                       Room::TYPE roomType)
{
    if (!room) return;
    room->Generate(std::move(roomData), roomTemplate, roomType);
    for (const glm::vec2& cell : room->GetGridPositions()) {
        grid->SetWalkable(static_cast<int>(cell.x), static_cast<int>(cell.y), false);
    }
    for (const RoomAroundTile* around : room->GetAroundTiles()) {
        grid->SetPrice(static_cast<int>(around->position.x), static_cast<int>(around->position.y), 2);
    }
}

// Takes world coordinates and looks both rooms up by grid position: with an offset.x of -20, a
// startX of 4 is cell 24. No tile is laid until GenerateConnection. The map owns the connection;
// the rooms and the caller get a raw pointer.
RoomConnection* Map::SetupConnection(float startX, float startY, RoomAroundTile::DIRECTION startSide, float endX,
                                     float endY, RoomAroundTile::DIRECTION endSide)
{
    const glm::vec2 startCell(std::trunc(startX) - std::trunc(offset.x), std::trunc(startY) - std::trunc(offset.y));
    const glm::vec2 endCell(std::trunc(endX) - std::trunc(offset.x), std::trunc(endY) - std::trunc(offset.y));
    RoomTile* room1 = GetRoom(startCell.x, startCell.y);
    RoomTile* room2 = GetRoom(endCell.x, endCell.y);
    if (!room1 || !room2) {
        const glm::vec2 missing = room1 ? glm::vec2(endX, endY) : glm::vec2(startX, startY);
        Brasswick::Engine::Log::Error("Map: no room stands at (" + Number(missing.x) + ", " + Number(missing.y) +
                                      ") for the road from (" + Number(startX) + ", " + Number(startY) + ") to (" +
                                      Number(endX) + ", " + Number(endY) + ")");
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

// Works out the road and lays one tile per path point. On false no tile of it is kept: missing
// road art is refused before any work, and a failed Generate stops before the first tile. The
// connection itself stays in roomConnections either way.
bool Map::GenerateConnection(RoomConnection* connection)
{
    if (!connection) return false;
    const auto* library = MapLibrary::Instance();
    const auto refuse = [&](const char* field) {
        Brasswick::Engine::Log::Error(std::string("MapLibrary ") + field + ": " +
                                      (library ? "the field is empty" : "no map library is loaded") +
                                      "; the road from (" + Number(connection->GetBaseStart().x) + ", " +
                                      Number(connection->GetBaseStart().y) + ") cannot be laid");
        return false;
    };
    // The null test comes first and also covers the next line, which reads library without testing
    // it again.
    if (!library || library->roadLine.empty()) return refuse("roadLine");
    if (library->roadCorner.empty()) return refuse("roadCorner");
    if (!connection->Generate()) return false;
    const std::vector<glm::vec2> path = connection->GetPath();
    for (const glm::vec2& point : path) {
        RoadTile* tile = connection->GetRoadTile(point, containerConnection);
        if (!tile) {
            // Nothing of a road that cannot be finished stays on the map.
            for (RoadTile* laid : connection->roadTiles) GameObject::Destroy(laid->GetGameObject());
            connection->roadTiles.clear();
            return false;
        }
        tile->GetGameObject()->GetTransform().SetPosition(glm::vec3(offset.x + point.x, 0.0f, point.y + offset.y));
        tile->Setup(this, point);
        // The cleanup above walks roadTiles, so each tile has to be added as it is laid, or a
        // later failure would leave it behind.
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
    object->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return object;
}

// Spawns the event's object and returns its component of the wanted interface, for a room event or
// a door. An object lacking it is destroyed, so a null result leaves nothing on the map.
template <class TNode>
TNode* Map::SpawnNode(const DungeonEvent& dungeonEvent, const glm::vec3& worldPosition)
{
    GameObject* object = SpawnEvent(dungeonEvent, worldPosition);
    auto* node = object ? object->GetComponent<TNode>() : nullptr;
    if (object && !node) {
        Brasswick::Engine::Log::Error("Event " + dungeonEvent.name + ": node '" + dungeonEvent.node +
                                      "' has no event node of the kind placed here");
        GameObject::DestroyImmediate(object);
    }
    return node;
}

// Shared by AddEvent and AddEventGlyph, which differ only in the glyph list. The slot is asked for
// before spawning, so a full room costs no object, and the node is set up before the room takes it
// in.
Entities::INodeDungeonEvent* Map::PlaceRoomEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent,
                                                 std::vector<std::shared_ptr<Glyph>> glyphs, glm::vec2 roomPosition)
{
    if (!dungeonEvent || dungeonEvent->node.empty()) return nullptr;
    RoomTile* room = GetRoom(roomPosition.x, roomPosition.y);
    if (!room || !room->GetRoomTileData()) {
        Brasswick::Engine::Log::Error("Map: event " + dungeonEvent->name + " names no room at (" +
                                      Number(roomPosition.x) + ", " + Number(roomPosition.y) + ")");
        return nullptr;
    }
    // A room has three slots; a fourth room node would stand nowhere.
    const std::optional<glm::vec2> slot = room->GetNextEventPosition();
    if (!slot) {
        Brasswick::Engine::Log::Error("Map: " + room->GetGameObject()->Name() + " has no free slot for event " +
                                      dungeonEvent->name + ": its " +
                                      std::to_string(room->GetNodeEventPositions().size()) + " slots are taken");
        return nullptr;
    }
    auto* node = SpawnNode<Entities::INodeDungeonEvent>(*dungeonEvent, GridToWorld(slot->x, slot->y, 0.0f));
    if (!node) return nullptr;
    node->Setup(dungeonEvent, std::move(glyphs), roomPosition, room->GetObjective(dungeonEvent));
    room->AddNodeEvent(node);
    return node;
}

Entities::INodeDungeonEvent* Map::AddEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent, glm::vec2 roomPosition)
{
    return PlaceRoomEvent(dungeonEvent, {}, roomPosition);
}

Entities::INodeDungeonEvent* Map::AddEventGlyph(const std::shared_ptr<DungeonEvent>& dungeonEvent,
                                                std::vector<std::shared_ptr<Glyph>> glyphs, glm::vec2 roomPosition)
{
    return PlaceRoomEvent(dungeonEvent, std::move(glyphs), roomPosition);
}

// A door stands at doorPosition, not in one of the room's slots, so a full room does not refuse
// it. It is set up without glyphs or an objective.
Entities::INodeDungeonEventDoor* Map::AddEventDoor(const std::shared_ptr<DungeonEvent>& dungeonEvent,
                                                   glm::vec2 roomPosition, glm::vec2 doorPosition)
{
    if (!dungeonEvent || dungeonEvent->node.empty()) return nullptr;
    RoomTile* room = GetRoom(roomPosition.x, roomPosition.y);
    if (!room) {
        Brasswick::Engine::Log::Error("Map: door event " + dungeonEvent->name + " names no room at (" +
                                      Number(roomPosition.x) + ", " + Number(roomPosition.y) + ")");
        return nullptr;
    }
    auto* door = SpawnNode<Entities::INodeDungeonEventDoor>(*dungeonEvent,
                                                            GridToWorld(doorPosition.x, doorPosition.y, 0.0f));
    if (!door) return nullptr;
    Entities::INodeDungeonEvent& node = *door;
    node.Setup(dungeonEvent, {}, roomPosition, nullptr);
    room->AddNodeEventDoor(door);
    return door;
}

// Matches a room's grid position within 0.00001 instead of exactly, since those positions come
// from float subtraction. Another cell inside the same room finds nothing.
RoomTile* Map::GetRoom(float x, float y) const
{
    const glm::vec2 wanted(x, y);
    for (RoomTile* room : roomTiles) {
        const glm::vec2 delta = room->GetPosition() - wanted;
        if (delta.x * delta.x + delta.y * delta.y < 1e-10f) return room;
    }
    return nullptr;
}

// Floods the rooms from the start and gives each one reached its distance data, which
// GetRoomsAtPositionFromStart relies on. A null room only clears the start and leaves the
// distances as they were.
void Map::SetStartRoom(RoomTile* room)
{
    startRoom = room;
    if (!room) return;
    BFSRoomTile flood(room);
    flood.returnStart = true;
    flood.Calculate();
    for (const BFSRoomTile::Data* reached : flood.GetNodesData()) {
        reached->node->SetBfsDataFromStart(*reached);
        farthestRoomPositionFromStart = std::max(farthestRoomPositionFromStart, reached->range);
    }
}

// Drops the list entry without destroying the marker, which then no longer counts toward its cell
// in GetGridPositionForPointer. An unknown marker changes nothing.
void Map::RemoveCindralPointer(NodeDungeonPointer* marker)
{
    const auto found = std::find(cindralPointers.begin(), cindralPointers.end(), marker);
    if (found != cindralPointers.end()) cindralPointers.erase(found);
}

// Walks the room's cells in random order and takes the first that holds fewer pointers than there
// are offsets. That number picks the offset, so a cell with none yet uses offsetPositions[0]. The
// cell is returned, and worldPosition receives the shifted point.
glm::vec2 Map::GetGridPositionForPointer(const RoomTile& room, glm::vec3& worldPosition, float worldHeight) const
{
    std::vector<glm::vec2> cells(room.GetGridPositions().begin(), room.GetGridPositions().end());
    if (cells.empty()) {
        worldPosition = glm::vec3(offset.x, worldHeight, offset.y);
        return glm::vec2(0.0f);
    }
    Brasswick::Utils::ListExtensions::Shuffle(cells);
    constexpr std::size_t kSpots = offsetPositions.size();
    glm::vec2 chosen = cells.back();
    std::size_t count = kSpots;
    for (const glm::vec2& cell : cells) {
        std::size_t here = 0;
        for (const NodeDungeonPointer* marker : cindralPointers) {
            if (marker && marker->data && marker->data->position == cell) ++here;
        }
        chosen = cell;
        count = here;
        if (here < kSpots) break;
    }
    // When each cell is full, the loop ends on the last one with count at or above kSpots. The
    // test then avoids reading past the array and uses the cell's own position.
    const glm::vec2 spot = chosen + (count < kSpots ? offsetPositions[count] : glm::vec2(0.0f));
    worldPosition = glm::vec3(spot.x + offset.x, worldHeight, spot.y + offset.y);
    return chosen;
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

// Goes room by room, with a room's slot events ahead of its doors.
std::vector<Entities::INodeDungeonEvent*> Map::GetAllEvents() const
{
    std::vector<Entities::INodeDungeonEvent*> all;
    for (RoomTile* room : roomTiles) {
        if (!room) continue;
        const auto& data = room->GetRoomTileData();
        if (!data) continue;
        all.insert(all.end(), data->nodeEvents.begin(), data->nodeEvents.end());
        all.insert(all.end(), data->nodeEventsDoor.begin(), data->nodeEventsDoor.end());
    }
    return all;
}

// --- Floor ---

bool Map::Hole(glm::ivec2 cell) const
{
    // The bounds test has to come before the read; a cell outside the map is no hole. Cells are
    // stored column by column: with a height of 4, cell (2, 3) is entry 2 * 4 + 3 = 11. The array
    // must already be sized, which IsHole checks.
    return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height &&
           holes[static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(cell.y)] != 0;
}

bool Map::IsHole(int gx, int gy) const
{
    return !holes.empty() && Hole(glm::ivec2(gx, gy));
}

void Map::WarnDecoration(const std::string& field, const std::string& why)
{
    // The insert reports whether the field is new, so each field warns once per map however many
    // cells it affects. A later, different reason for the same field is dropped too.
    if (!warnedDecorations.insert(field).second) return;
    Brasswick::Engine::Log::Warning("MapLibrary " + field + ": " + why + "; that part of the floor is left out");
}

// Finds the side neighbours that are not holes. The edge tests are needed because Hole answers
// false outside the map, which would make the border a wall. The order +y, +x, -y, -x decides
// which crossing GenerateFloor tries first.
std::vector<glm::ivec2> Map::GetBridgeWalls(glm::ivec2 cell) const
{
    std::vector<glm::ivec2> walls;
    const auto keep = [&](glm::ivec2 wall) {
        if (!Hole(wall)) walls.push_back(wall);
    };
    if (cell.y < height - 1) keep(cell + glm::ivec2(0, 1));
    if (cell.x < width - 1) keep(cell + glm::ivec2(1, 0));
    if (cell.y > 0) keep(cell + glm::ivec2(0, -1));
    if (cell.x > 0) keep(cell + glm::ivec2(-1, 0));
    return walls;
}

// The points run from wall to wall and only the holes between them get a piece, so the loop leaves
// out both ends. Three points give a single start piece; four give a start and an end.
void Map::InstantiateBridge(const std::vector<glm::ivec2>& points)
{
    // The integer range answers its lower bound without a draw when the bounds are reversed,
    // so the height is drawn in [-6, -1): one draw, five whole values.
    const float bridgeHeight = static_cast<float>(Brasswick::Engine::Random::Range(-6, -1));
    // The range gives 0 or 1, so the piece is full or half width. Both draws come before the early
    // return, so a bridge takes the same draws from the shared generator whether or not it can be
    // built.
    const float widthScale = Brasswick::Engine::Random::Range(0, 2) == 0 ? 1.0f : 0.5f;
    const auto* library = MapLibrary::Instance();
    auto* app = Brasswick::Engine::Application::Current();
    if (!library || !app) return;
    const std::size_t count = points.size();
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const bool first = i == 1;
        const bool last = i + 2 == count;
        const char* field = first ? "prBridgeStart" : last ? "prBridgeEnd" : "prBridgeMiddle";
        const std::string& path = first ? library->prBridgeStart : last ? library->prBridgeEnd : library->prBridgeMiddle;
        if (path.empty()) {
            WarnDecoration(field, "the field is empty");
            continue;
        }
        std::string error;
        GameObject* tile = app->Scenes().Instantiate(path, containerFloor, &error);
        if (!tile) {
            WarnDecoration(field, error);
            continue;
        }
        if (tile->ChildCount() == 0) {
            WarnDecoration(field, "'" + path + "' has no child to scale");
            GameObject::DestroyImmediate(tile);
            continue;
        }
        Brasswick::Engine::Transform& transform = tile->GetTransform();
        transform.SetPosition(glm::vec3(offset.x + points[i].x, bridgeHeight, offset.y + points[i].y));
        transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        tile->GetChild(0)->GetTransform().SetLocalScale(glm::vec3(widthScale, 1.0f, 1.0f));
        // Each piece faces the next point at its own height, so it stays level. The loop stops
        // before the last point, which keeps i + 1 valid.
        transform.LookAt(glm::vec3(offset.x + points[i + 1].x, bridgeHeight, offset.y + points[i + 1].y));
    }
}

// Spreads the synthesis over frames and stores the pattern for GenerateFloor only when it is
// complete. The map and source must outlive the routine, which holds plain pointers to them.
// Without a map library it ends at once and stores nothing.
Brasswick::Engine::Routine Map::SynthesiseFloorPattern(Brasswick::Engine::IRandomSource* source)
{
    const auto* library = MapLibrary::Instance();
    if (!library) co_return;
    ConvChainMaker::Grid pattern;
    Brasswick::Engine::Routine synthesis =
        ConvChainMaker::ConvChainRoutine(ConvChainMaker::Grid::FromMapLibrary(*library), kFloorPatternSize, 1.0,
                                         std::max(width, height), kFloorIterations, pattern, source);
    // Its frames are this routine's own: it waits on nothing but the next frame.
    while (synthesis.MoveNext()) co_yield nullptr;
    floorPattern = std::move(pattern);
    // The last slice has its frame; what the caller lays on the pattern gets the next.
    co_yield nullptr;
}

// Works in passes: mark the cells next to rooms, choose hole or floor tile for each cell, then
// bridge the holes. The hole array is reset first, so after an early return IsHole answers false
// everywhere. The source is used only when no pattern was prepared.
void Map::GenerateFloor(Brasswick::Engine::IRandomSource* source)
{
    ++generateFloorCount;
    holes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const auto* library = MapLibrary::Instance();
    auto* app = Brasswick::Engine::Application::Current();
    if (!library || !app || !containerFloor) {
        WarnDecoration("gridTiles", "no map library is loaded");
        return;
    }
    ConvChainMaker::Grid pattern = floorPattern
                                       ? *floorPattern
                                       : ConvChainMaker::ConvChain(ConvChainMaker::Grid::FromMapLibrary(*library),
                                                                   kFloorPatternSize, 1.0, std::max(width, height),
                                                                   kFloorIterations, source);
    // The pattern is asked for with the map's longer side; a cell it does not cover counts as
    // floor.
    const auto candidateHole = [&](int gx, int gy) {
        return gx < pattern.Width() && gy < pattern.Height() && pattern.Get(gx, gy);
    };
    // A cell is next to a room when one of its eight neighbours is a room cell: the same as
    // asking every room (IsNeighboor) for every cell, marked in one pass over the rooms' cells.
    std::vector<std::uint8_t> nextToRoom(holes.size(), 0);
    for (const RoomTile* room : roomTiles) {
        if (!room) continue;
        for (const glm::vec2& roomCell : room->GetGridPositions()) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    // Room cell (5, 5) marks (4, 4) to (6, 6) except itself; it gets its own mark
                    // from a neighbouring room cell. Neighbours past the edge are dropped before
                    // they can index outside the array.
                    const glm::ivec2 around(static_cast<int>(roomCell.x) + dx, static_cast<int>(roomCell.y) + dy);
                    if ((dx == 0 && dy == 0) || around.x < 0 || around.y < 0 || around.x >= width || around.y >= height) {
                        continue;
                    }
                    nextToRoom[static_cast<std::size_t>(around.x) * static_cast<std::size_t>(height) +
                               static_cast<std::size_t>(around.y)] = 1;
                }
            }
        }
    }
    for (int gx = 0; gx < width; ++gx) {
        for (int gy = 0; gy < height; ++gy) {
            const std::size_t at = static_cast<std::size_t>(gx) * static_cast<std::size_t>(height) + static_cast<std::size_t>(gy);
            if (!nextToRoom[at] && candidateHole(gx, gy)) {
                holes[at] = 1;
                continue;
            }
            // Only cells that are not holes ask for a tile. If none can be placed, the cell still
            // counts as floor when bridges are sought.
            const std::optional<std::string> tile = library->GetRandomGridTile();
            if (!tile) {
                WarnDecoration("gridTiles", "the list is empty");
                continue;
            }
            std::string error;
            if (GameObject* floor = app->Scenes().Instantiate(*tile, containerFloor, &error)) {
                floor->GetTransform().SetPosition(glm::vec3(gx + offset.x, 0.0f, gy + offset.y));
                floor->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            } else {
                WarnDecoration("gridTiles", error);
            }
        }
    }

    // Bridges need a pass of their own, because the search looks at cells on all sides and the
    // holes must be settled first.
    std::vector<std::uint8_t> bridged(holes.size(), 0);
    const auto index = [&](glm::ivec2 c) {
        return static_cast<std::size_t>(c.x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(c.y);
    };
    std::vector<glm::ivec2> bridge;
    for (int gx = 0; gx < width; ++gx) {
        for (int gy = 0; gy < height; ++gy) {
            const glm::ivec2 c(gx, gy);
            if (!Hole(c) || bridged[index(c)]) continue;
            bridge.clear();
            for (const glm::ivec2& wall : GetBridgeWalls(c)) {
                // d points from the wall across the hole. From wall (2, 5) and hole (3, 5) it is
                // (1, 0), so (4, 5) and then (5, 5) are tried as the far wall, and a bridge spans
                // at most two holes.
                const glm::ivec2 d = c - wall;
                bridge = {wall, c};
                bool found = false;
                for (int i = 1; i <= 2 && !found; ++i) {
                    const glm::ivec2 step = c + i * d;
                    bridge.push_back(step);
                    // Hole alone would accept a cell beyond the edge, so InMap must agree. This
                    // also keeps the points of a found bridge within the bridged array.
                    found = InMap(static_cast<float>(step.x), static_cast<float>(step.y)) && !Hole(step);
                }
                if (found) break;
                // A failed attempt is wiped, so an empty list after the loop means no wall led
                // across.
                bridge.clear();
            }
            if (bridge.empty()) continue;
            InstantiateBridge(bridge);
            // A marked hole starts no second bridge when the scan reaches it.
            for (const glm::ivec2& point : bridge) bridged[index(point)] = 1;
        }
    }
}

} // namespace Cindral::Dungeon::Exploration
