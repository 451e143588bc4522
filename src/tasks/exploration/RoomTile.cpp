/*
 * Lays out one room of the dungeon map and runs its display, its event icon and its response to
 * the pointer. Setup gives the tile its record and shape, and Generate derives cells, surrounding
 * tiles, meshes and model from them; doors follow from the connections added to the room. Init,
 * Visit, Hide, SetCurrent and SetDungeonEventMod then switch the laid parts on and off, finding
 * them by path when they are not yet set. The shared record carries the room's events, and
 * RefreshEvent turns them into at most one icon at a time. Pointer handlers act only while the
 * room is interactable and no blocking window or movement is under way.
 */
#include "tasks/exploration/RoomTile.h"

#include "entities/INodeDungeonEventDoor.h"
#include "framework/Libraries/ExplorationLibrary.h"
#include "framework/Libraries/MapLibrary.h"
#include "framework/Utils/IEnumerableVector2Extensions.h"
#include "framework/Utils/ListExtensions.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/ColumnShape.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomMeshArea.h"
#include "tasks/exploration/RoomMeshBorders.h"
#include "tasks/exploration/RoomMeshWalls.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/RoomTilePreviewIcon.h"
#include "ui/StoryManager.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/input/InputEvents.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Cindral::Dungeon::Exploration {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::MeshRenderer;

RoomTile::RoomTile()
{
    bfsData.range = -1;
}
RoomTile::~RoomTile() = default;

void RoomTile::Setup(Map* owner, glm::vec2 position, glm::vec2 basePosition, std::shared_ptr<RoomShape> roomShape)
{
    map = owner;
    // A fresh record drops the events, glyphs and objectives of an earlier use, and the lists
    // below are emptied to match.
    data = std::make_shared<RoomTileData>();
    data->Setup(position, basePosition, std::move(roomShape));
    connections.clear();
    connectedRooms.clear();
    nodeEventPositions.clear();
    // The position is appended to the current name, which ToString later uses in log messages.
    if (GameObject* object = GetGameObject()) object->SetName(object->Name() + " " + Saves::SaveChecks::Show(position));
}

void RoomTile::Generate(std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate, Room::TYPE roomType)
{
    // Without an earlier Setup the new record has no shape, so LayCells reports an error and the
    // room keeps no cells.
    if (!data) data = std::make_shared<RoomTileData>();
    data->roomData = std::move(roomData);
    data->roomTemplate = roomTemplate;
    data->roomType = roomType;
    // Cells come first: LayAroundTiles works from gridPositions and LayMeshes from roomCells, and
    // LayCells fills both.
    LayCells();
    LayAroundTiles();
    LayMeshes();
    LayModel();
}

void RoomTile::LayCells()
{
    // Emptied before the shape is checked, so a failed lay leaves no cells from an earlier one.
    gridPositions.clear();
    roomCells.clear();
    nodeEventPositions.clear();
    if (!data->roomShape || data->roomShape->cells.empty()) {
        Brasswick::Engine::Log::Error("Room " + ToString() + " has no shape to lay: it keeps no cells");
        return;
    }
    const std::vector<glm::vec2>& cells = data->roomShape->cells;
    // Bottom-left, top-left and top-right corners on the grid; ties replace, so the last such
    // cell wins.
    glm::vec2 a = data->position + cells.front();
    glm::vec2 c = a;
    glm::vec2 b = a;
    for (const glm::vec2& cell : cells) {
        const glm::vec2 at = data->position + cell;
        // Two parallel lists: gridPositions holds map coordinates, while roomCells stays relative
        // to the room for the meshes and the icon's centre.
        gridPositions.push_back(at);
        roomCells.push_back(cell);
        if (at.x <= a.x && at.y <= a.y) a = at;
        if (at.x <= c.x && at.y >= c.y) c = at;
        if (at.x >= b.x && at.y >= b.y) b = at;
    }
    // Each spot is pushed 0.3 diagonally outward from its corner: corners (3, 4), (3, 5) and (4,
    // 5) give (2.7, 3.7), (2.7, 5.3) and (4.3, 5.3).
    nodeEventPositions = {c + glm::vec2(-0.3f, 0.3f), a + glm::vec2(-0.3f, -0.3f), b + glm::vec2(0.3f, 0.3f)};
    // Shuffled once here; GetNextEventPosition then walks the list in this fixed order, so a spot
    // is not handed out twice as events are added.
    Brasswick::Utils::ListExtensions::Shuffle(nodeEventPositions);
}

RoomAroundTile* RoomTile::AroundTileAt(glm::vec2 cell)
{
    // One tile per coordinate: a cell that touches the room on several sides gathers its
    // directions on a single tile.
    for (const auto& tile : aroundTiles) {
        if (tile->position == cell) return tile.get();
    }
    aroundTiles.push_back(std::make_unique<RoomAroundTile>(cell));
    // The tile is owned through a unique_ptr, so the returned pointer stays valid as the vector
    // grows. It ends when LayAroundTiles clears the list.
    return aroundTiles.back().get();
}

void RoomTile::LayAroundTiles()
{
    aroundTiles.clear();
    if (!map) return;
    struct Step {
        glm::vec2 offset;
        std::optional<DIRECTION> direction;
    };
    // Directions point from the room outward. The four diagonals carry none, so a tile reached
    // only across a corner is kept but matches no direction query.
    static const Step kSteps[] = {
        {{1, 0}, DIRECTION::RIGHT}, {{0, 1}, DIRECTION::TOP},  {{-1, 0}, DIRECTION::LEFT},
        {{0, -1}, DIRECTION::BOTTOM}, {{1, 1}, std::nullopt}, {{1, -1}, std::nullopt},
        {{-1, 1}, std::nullopt},    {{-1, -1}, std::nullopt},
    };
    for (const glm::vec2& cell : gridPositions) {
        for (const Step& step : kSteps) {
            const glm::vec2 around = cell + step.offset;
            // Cells of the room itself are not around it.
            if (std::find(gridPositions.begin(), gridPositions.end(), around) != gridPositions.end()) continue;
            if (!map->InMap(around.x, around.y)) continue;
            RoomAroundTile* tile = AroundTileAt(around);
            // In an L of (0, 0), (1, 0) and (0, 1), the cell (1, 1) lies right of one cell and
            // above another, so its single tile receives both RIGHT and TOP.
            if (step.direction) tile->AddDirection(*step.direction);
        }
    }
}

void RoomTile::LayMeshes()
{
    // The mesh parts may still be null on a freshly made tile, so they are found before use.
    ResolveDisplayParts();
    const auto lay = [this](auto* mesh, const char* field, float height) {
        if (!HasPart(mesh, field)) return;
        mesh->Create(roomCells);
        mesh->GetTransform()->SetLocalPosition(glm::vec3(-0.5f, height, -0.5f));
    };
    lay(meshArea, "meshArea", 0.0f);
    // Raised by 0.01 so that the borders do not share a plane with the floor area.
    lay(meshBorders, "meshBorders", 0.01f);
    lay(meshWalls, "meshWalls", 0.0f);
}

void RoomTile::LayModel()
{
    GameObject* owner = GetGameObject();
    auto* app = Brasswick::Engine::Application::Current();
    if (!owner || !app || !data->roomShape) return;
    // The template's own model stands in for a room that was never laid: the shape's replaces it.
    if (meshRoom && meshRoom->GetGameObject() != owner) GameObject::Destroy(meshRoom->GetGameObject());
    // Cleared before the new model is made, so that a failure does not leave a pointer to the
    // destroyed one.
    meshRoom = nullptr;
    std::string error;
    GameObject* model = app->Scenes().Instantiate(data->roomShape->prefabShape, owner, &error);
    if (!model) {
        Brasswick::Engine::Log::Error("Room " + ToString() + ": the model of shape " + data->roomShape->name +
                                      " cannot be made: " + error);
        return;
    }
    const glm::vec3 at = owner->GetTransform().Position();
    // The height is set in world space, whatever the room's own height is; x and z follow the
    // room.
    model->GetTransform().SetPosition(glm::vec3(at.x, -0.4f, at.z));
    // The identity rotation (w first), set in world space so the model does not take on the room's
    // turn.
    model->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    meshRoom = model->GetComponentInChildren<MeshRenderer>(true);

    const auto* library = Brasswick::Libraries::MapLibrary::Instance();
    // Drawn once per room, so the locators below all get the same column shape.
    const auto column = std::dynamic_pointer_cast<ColumnShape>(library ? library->GetRandomColumnShape() : nullptr);
    if (!column) {
        WarnMissingPart("columnShapes");
        return;
    }
    if (!meshRoom) return;
    GameObject* holder = meshRoom->GetGameObject();
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        GameObject* locator = holder->GetChild(i);
        // Any child with "locator" in its name marks a column's place. SetModelShown applies the
        // same test to find the columns again.
        if (locator->Name().find("locator") == std::string::npos) continue;
        GameObject* made = app->Scenes().Instantiate(column->prefabShape, locator, &error);
        if (!made) {
            Brasswick::Engine::Log::Error("Room " + ToString() + ": column " + column->name + " cannot be made: " + error);
            return;
        }
        // The column takes the place of its locator, at its origin and with unit scale relative to
        // it.
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

void RoomTile::SetBfsDataFromStart(const Grids::BFSData<RoomTile>& reached)
{
    bfsData = reached;
    // The room becomes the start of its own path: the copy keeps the other search values but no
    // link to a parent.
    bfsData.parentData = nullptr;
}

glm::vec2 RoomTile::GetPosition() const
{
    return data ? data->position : glm::vec2(0.0f);
}

std::vector<RoomAroundTile*> RoomTile::GetAroundTiles() const
{
    std::vector<RoomAroundTile*> tiles;
    tiles.reserve(aroundTiles.size());
    for (const auto& tile : aroundTiles) tiles.push_back(tile.get());
    return tiles;
}

std::vector<RoomAroundTile*> RoomTile::GetAvailableAroundTiles(DIRECTION direction) const
{
    std::vector<RoomAroundTile*> tiles;
    if (!map) return tiles;
    for (const auto& tile : aroundTiles) {
        // HasDirection is true only for tiles touching the room by a side, so diagonal tiles drop
        // out here. Walkability is asked of the map at each call, not remembered.
        if (tile->HasDirection(direction) && map->IsWalkable(tile->position.x, tile->position.y)) tiles.push_back(tile.get());
    }
    return tiles;
}

std::optional<glm::vec2> RoomTile::GetNextEventPosition() const
{
    // The number of events already placed is the index of the next spot. Laying makes three spots,
    // so a room with three events gets none for a fourth.
    const std::size_t taken = data ? data->nodeEvents.size() : 0;
    if (taken >= nodeEventPositions.size()) return std::nullopt;
    return nodeEventPositions[taken];
}

void RoomTile::SetDisplay(bool flag)
{
    // The flag works through RefreshEvent: false lets a mystery icon appear for an event without
    // an icon of its own, and true prevents a new one.
    if (data) data->revealEvent = flag;
    RefreshEvent();
}

void RoomTile::AddConnection(RoomConnection* connection)
{
    // Adding the same connection again changes nothing.
    if (!connection || std::find(connections.begin(), connections.end(), connection) != connections.end()) return;
    connections.push_back(connection);
    // The connection does not say which end is this room, so the other end is found by comparison.
    RoomTile* other = connection->GetRoom1() == this ? connection->GetRoom2() : connection->GetRoom1();
    // Two connections to the same neighbour are both kept, but the neighbour is listed once.
    if (other && std::find(connectedRooms.begin(), connectedRooms.end(), other) == connectedRooms.end()) {
        connectedRooms.push_back(other);
    }
}

void RoomTile::GenerateDoors()
{
    GameObject* owner = GetGameObject();
    auto* app = Brasswick::Engine::Application::Current();
    if (!owner || !app || !map) return;
    const auto* library = Brasswick::Libraries::ExplorationLibrary::Instance();
    const std::string door = library ? library->prefabDoor : std::string();
    // Works from the connections present at this moment, so they must be added first. A connection
    // without a road starting at this room gets no door.
    for (RoomConnection* connection : connections) {
        const RoadTile* first = connection->GetFirstRoad(this);
        if (!first) continue;
        if (door.empty()) {
            WarnMissingPart("prefabDoor");
            return;
        }
        std::string error;
        GameObject* model = app->Scenes().Instantiate(door, owner, &error);
        if (!model) {
            WarnMissingPart("prefabDoor");
            return;
        }
        const glm::vec2 at = connection->GetNearestDoorPosition(this);
        model->GetTransform().SetPosition(map->GridToWorld(at.x, at.y, 0.0f) + glm::vec3(0.0f, 0.01f, 0.0f));
        // The door is turned toward the first road tile that leaves the room, after it has been
        // placed, since the facing depends on its position.
        model->GetTransform().LookAt(map->GridToWorld(first->position.x, first->position.y, 0.0f));
        // Doors start hidden; SetCurrent shows them and Hide puts them away again.
        model->SetActive(false);
        doors.emplace_back(model);
    }
}

void RoomTile::AddNodeEvent(Entities::INodeDungeonEvent* nodeEvent)
{
    if (data && nodeEvent) data->nodeEvents.push_back(nodeEvent);
}

void RoomTile::AddNodeEventDoor(Entities::INodeDungeonEventDoor* door)
{
    if (data && door) data->nodeEventsDoor.push_back(door);
}

bool RoomTile::CanReveal() const
{
    if (!data) return false;
    using TYPE = DungeonEvent::TYPE;
    for (const Entities::INodeDungeonEvent* node : data->nodeEvents) {
        const std::shared_ptr<DungeonEvent> dungeonEvent = node ? node->GetDungeonEvent() : nullptr;
        const TYPE type = dungeonEvent ? dungeonEvent->type : TYPE::NONE;
        // These types decide nothing. The first node of another type settles the answer and later
        // nodes are not read: with a door, a glyph and a fight, the glyph decides.
        if (type == TYPE::NONE || type == TYPE::DOOR || type == TYPE::GENERIC) continue;
        if (type == TYPE::FIGHT) return false;
        // A room that holds an event of the mission's primary objective is not revealed.
        return !IsPrimaryObjectiveEvent(dungeonEvent);
    }
    return false;
}

bool RoomTile::IsFight() const
{
    if (!data) return false;
    // Looks at the whole list, unlike CanReveal: a glyph followed by a fight counts as a fight
    // here even though the glyph decides there.
    return std::any_of(data->nodeEvents.begin(), data->nodeEvents.end(), [](const Entities::INodeDungeonEvent* node) {
        const auto dungeonEvent = node ? node->GetDungeonEvent() : nullptr;
        return dungeonEvent && dungeonEvent->type == DungeonEvent::TYPE::FIGHT;
    });
}

bool RoomTile::IsNeighboor(glm::vec2 coord) const
{
    static const glm::vec2 kAround[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    // Diagonal contact counts. The coordinate itself is not compared, so a cell of the room gives
    // true when another of its cells lies next to it.
    for (const glm::vec2& offset : kAround) {
        if (std::find(gridPositions.begin(), gridPositions.end(), coord + offset) != gridPositions.end()) return true;
    }
    return false;
}

std::string RoomTile::ToString() const
{
    const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("RoomTile");
    return name + " position:" + Saves::SaveChecks::Show(GetPosition());
}

// --- Room display and interaction ---

namespace {

void SetShown(Brasswick::Engine::Component* part, bool shown)
{
    if (part) part->GetGameObject()->SetActive(shown);
}

// The floor's own material when it has one, else the renderer's property block.
void SetFloorIntensity(Brasswick::Engine::Component& floor, float value)
{
    auto* renderer = floor.GetGameObject()->GetComponent<MeshRenderer>();
    if (!renderer) return;
    // A material takes precedence; the property block is used only when the renderer has none.
    if (auto material = renderer->GetMaterial()) {
        material->SetFloat(RoomTile::kGlobalIntensity, value);
        return;
    }
    // The existing block is read, changed and written back, so its other properties are kept.
    Brasswick::Engine::MaterialProperties block = renderer->PropertyBlock();
    block.Set(RoomTile::kGlobalIntensity, value);
    renderer->SetPropertyBlock(block);
}

bool IsLordFight(const DungeonEvent& dungeonEvent)
{
    return dungeonEvent.roomType == Room::TYPE::LORD;
}

// The glyph's first action entry is set; an empty list has none.
bool HasFirstAction(const Glyph& glyph)
{
    return !glyph.actions.empty() && glyph.actions.front() != nullptr;
}

void PlayOnce(GameObject* object, const char* path)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(object, path);
}

} // namespace

void RoomTile::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current value is handed over as the fallback. Only paths are stored; ResolveDisplayParts
    // turns them into parts.
    meshAreaPath = fields.GetString("meshArea", meshAreaPath);
    meshBordersPath = fields.GetString("meshBorders", meshBordersPath);
    meshWallsPath = fields.GetString("meshWalls", meshWallsPath);
    meshRoomPath = fields.GetString("meshRoom", meshRoomPath);
}

void RoomTile::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    // The third argument is a null pointer that only carries the component type to look for; its
    // value is never read.
    const auto check = [&](const char* field, const std::string& path, auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        // A part is optional: an empty path passes here and leads to a single warning once the
        // display needs it.
        if (path.empty()) return;
        GameObject* found = owner.FindChild(path);
        if (!found) fields.Fail(field, "no object '" + path + "' below '" + owner.Name() + "'");
        if (!found->GetComponent<T>()) fields.Fail(field, "object '" + path + "' has no such part");
    };
    check("meshArea", meshAreaPath, static_cast<RoomMeshArea*>(nullptr));
    check("meshBorders", meshBordersPath, static_cast<RoomMeshBorders*>(nullptr));
    check("meshWalls", meshWallsPath, static_cast<RoomMeshWalls*>(nullptr));
    check("meshRoom", meshRoomPath, static_cast<MeshRenderer*>(nullptr));
}

void RoomTile::ResolveDisplayParts()
{
    const GameObject* owner = GetGameObject();
    if (!owner) return;
    const auto find = [owner](const std::string& path, auto*& part) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(part)>>;
        // Parts already set are left alone, so display methods can call this each time, and a
        // model made by LayModel is not replaced by the one at the path.
        if (part || path.empty()) return;
        if (GameObject* found = owner->FindChild(path)) part = found->GetComponent<T>();
    };
    find(meshAreaPath, meshArea);
    find(meshBordersPath, meshBorders);
    find(meshWallsPath, meshWalls);
    find(meshRoomPath, meshRoom);
}

void RoomTile::WarnMissingPart(const char* field)
{
    // The insert succeeds only the first time for a field, so a missing part is logged once per
    // room and not on every display change.
    if (!warnedParts.insert(field).second) return;
    const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("room tile");
    Brasswick::Engine::Log::Warning("Room " + name + " has no " + field + ": that part of its display is skipped");
}

void RoomTile::TweenScale(GameObject& object, glm::vec3 to)
{
    Brasswick::Engine::Transform& transform = object.GetTransform();
    // An earlier tween on the same transform is stopped first, otherwise two would write the scale
    // at once.
    Brasswick::Engine::Tweens::KillByTarget(&transform, false);
    Brasswick::Engine::Tweens::Scale(transform, to, kScaleDuration)->SetEase(Brasswick::Engine::Ease::OutExpo);
}

// The model's first renderer and each "locator" child's (its column's) first renderer.
void RoomTile::SetModelShown(bool shown)
{
    if (!meshRoom) {
        WarnMissingPart("meshRoom");
        return;
    }
    // Renderers are switched, not objects. Icons are children of the model's object and would
    // vanish with it if it were deactivated.
    meshRoom->SetEnabled(shown);
    GameObject* model = meshRoom->GetGameObject();
    for (std::size_t i = 0; i < model->ChildCount(); ++i) {
        GameObject* child = model->GetChild(i);
        if (child->Name().find("locator") == std::string::npos) continue;
        if (auto* column = child->GetComponentInChildren<MeshRenderer>(true)) column->SetEnabled(shown);
    }
}

bool RoomTile::HasPart(Brasswick::Engine::Component* part, const char* field)
{
    if (!part) WarnMissingPart(field);
    return part != nullptr;
}

void RoomTile::Init()
{
    ResolveDisplayParts();
    // The state before a visit: only the borders show, while floor, model and walls are hidden.
    if (HasPart(meshArea, "meshArea")) SetShown(meshArea, false);
    SetModelShown(false);
    if (HasPart(meshBorders, "meshBorders")) SetShown(meshBorders, true);
    if (HasPart(meshWalls, "meshWalls")) SetShown(meshWalls, false);
}

void RoomTile::Visit()
{
    ResolveDisplayParts();
    if (HasPart(meshArea, "meshArea")) {
        SetShown(meshArea, true);
        SetFloorIntensity(*meshArea, kIntensityVisited);
    }
    SetModelShown(true);
    if (HasPart(meshBorders, "meshBorders")) {
        SetShown(meshBorders, true);
        // Flattened to zero height first so that the tween makes the borders rise from the ground.
        meshBorders->GetTransform()->SetLocalScale(glm::vec3(1.0f, 0.0f, 1.0f));
        TweenScale(*meshBorders->GetGameObject(), glm::vec3(1.0f));
    }
    // Set before the refresh, so that a visited room does not gain a mystery icon. An icon already
    // standing is left as it is.
    if (data) data->revealEvent = true;
    RefreshEvent();
}

void RoomTile::Hide()
{
    ResolveDisplayParts();
    if (HasPart(meshArea, "meshArea")) {
        SetShown(meshArea, false);
        // The zero scale is the starting point from which SetDungeonEventMod grows the floor when
        // the room becomes reachable.
        meshArea->GetTransform()->SetLocalScale(glm::vec3(0.0f));
    }
    // Each door is looked up through its handle, and one that no longer exists is passed over.
    for (const auto& door : doors) {
        if (GameObject* shown = door.Get()) shown->SetActive(false);
    }
}

void RoomTile::SetCurrent()
{
    for (const auto& door : doors) {
        if (GameObject* shown = door.Get()) shown->SetActive(true);
    }
}

void RoomTile::SetDungeonEventMod(bool value, Entities::INodeDungeonEventDoor* door)
{
    interactable = value;
    // Kept for OnRoomSelected, which sends this door to the listeners.
    nodeDungeonEventDoor = door;
    ResolveDisplayParts();
    if (value) {
        if (HasPart(meshArea, "meshArea")) {
            SetShown(meshArea, true);
            SetFloorIntensity(*meshArea, kIntensityReachable);
            TweenScale(*meshArea->GetGameObject(), glm::vec3(1.0f));
        }
        PlayOnce(GetGameObject(), kSoundAppear);
    } else if (HasPart(meshWalls, "meshWalls")) {
        // OnRoomExit does nothing once the room is not interactable, so walls raised by the
        // pointer have to be hidden here.
        SetShown(meshWalls, false);
    }
}

bool RoomTile::IsPrimaryObjectiveEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent)
{
    const auto& mission = DungeonManager::mission;
    // False without a running mission or a primary objective, so callers need no checks of their
    // own.
    if (!dungeonEvent || !mission || !mission->primaryObjective) return false;
    const auto& events = mission->primaryObjective->GetEvents();
    // Compares pointers: the event must be the very object the objective lists, not one with equal
    // content.
    return std::find(events.begin(), events.end(), dungeonEvent) != events.end();
}

glm::vec3 RoomTile::IconPoint() const
{
    const glm::vec3 centre = Brasswick::Utils::IEnumerableVector2Extensions::FindCentroid(roomCells);
    // The centre is relative to the room, so the position is added: a centre of (0.5, 0) in a room
    // at (3, 4) gives grid point (3.5, 4). The record must exist, which RefreshEvent checks before
    // any icon is made.
    const glm::vec2 grid = data->position + glm::vec2(centre.x, centre.y);
    if (map) return map->GridToWorld(grid.x, grid.y, 0.0f);
    // No map: the record's world origin stands for the map's offset.
    const glm::vec2 world = data->basePosition + glm::vec2(centre.x, centre.y);
    return glm::vec3(world.x, 0.0f, world.y);
}

GameObject* RoomTile::CreateIcon(const char* field, const std::string& path)
{
    auto* app = Brasswick::Engine::Application::Current();
    if (!app || path.empty()) {
        WarnMissingPart(field);
        return nullptr;
    }
    // Without a model the icon hangs on the room's own object; the warning does not stop it from
    // being made.
    GameObject* parent = meshRoom ? meshRoom->GetGameObject() : GetGameObject();
    if (!meshRoom) WarnMissingPart("meshRoom");
    std::string error;
    GameObject* icon = app->Scenes().Instantiate(path, parent, &error);
    if (!icon) {
        WarnMissingPart(field);
        return nullptr;
    }
    icon->GetTransform().SetPosition(IconPoint());
    // Remembered so that RefreshEvent makes no second icon and can remove this one when the event
    // has ended.
    roomIcoCurrent = icon;
    return icon;
}

void RoomTile::RefreshEvent()
{
    // Counted before the record is checked, so calls on a room without data are included.
    ++refreshEventCount;
    if (!data) return;
    ResolveDisplayParts();
    const auto* library = Brasswick::Libraries::ExplorationLibrary::Instance();
    const auto templatePath = [library](std::string Brasswick::Libraries::ExplorationLibrary::*field) {
        return library ? library->*field : std::string();
    };
    using TYPE = DungeonEvent::TYPE;
    using Library = Brasswick::Libraries::ExplorationLibrary;
    for (Entities::INodeDungeonEvent* node : data->nodeEvents) {
        if (!node) continue;
        // Tested before the check for a standing icon, since an ended event must still be able to
        // remove it. The return leaves later events without an icon in this pass.
        if (node->GetIsEnded()) {
            if (GameObject* icon = roomIcoCurrent.Get()) GameObject::Destroy(icon);
            roomIcoCurrent.Reset();
            return;
        }
        // One icon at a time: once it stands, whether from an earlier call or an earlier node, no
        // other is made.
        if (roomIcoCurrent) return;
        const std::shared_ptr<DungeonEvent> dungeonEvent = node->GetDungeonEvent();
        const TYPE type = dungeonEvent ? dungeonEvent->type : TYPE::NONE;
        // An event of type NONE is not skipped here, unlike in CanReveal, so a node without a
        // dungeon event can still get the mystery icon.
        if (type == TYPE::DOOR || type == TYPE::EMPTY || type == TYPE::GENERIC) continue;
        // Comes first, so a glyph or fight that belongs to the primary objective shows the
        // objective icon instead of its own.
        if (IsPrimaryObjectiveEvent(dungeonEvent)) {
            CreateIcon("roomIcoObjective", templatePath(&Library::roomIcoObjective));
        } else if (type == TYPE::GLYPH) {
            // One glyph is drawn at random and only its first action is tested. If that fails, the
            // node shows nothing, not even the mystery icon.
            const std::shared_ptr<Glyph> glyph = Brasswick::Utils::ListExtensions::GetRandom(data->glyphs ? *data->glyphs : std::vector<std::shared_ptr<Glyph>>{});
            // A glyph without a first action shows no icon (content should give it one).
            if (!glyph || !HasFirstAction(*glyph)) continue;
            CreateIcon("roomIcoGlyph", templatePath(&Library::roomIcoGlyph));
        } else if (type == TYPE::FIGHT) {
            // The event cannot be null here, since a missing one has type NONE.
            if (IsLordFight(*dungeonEvent)) {
                GameObject* icon = CreateIcon("roomIcoFightLord", templatePath(&Library::roomIcoFightLord));
                if (auto* preview = icon ? icon->GetComponent<RoomTilePreviewIcon>() : nullptr) preview->CreateLord(this);
            } else {
                GameObject* icon = CreateIcon("roomIcoFight", templatePath(&Library::roomIcoFight));
                if (auto* preview = icon ? icon->GetComponent<RoomTilePreviewIcon>() : nullptr) {
                    // The warriors appear as a routine while the room is active in the hierarchy,
                    // and through a single direct call otherwise.
                    if (GetGameObject()->ActiveInHierarchy()) {
                        StartRoutine(preview->CreateWarriorsSequence(this));
                    } else {
                        preview->CreateWarriors(this);
                    }
                }
            }
        } else if (!data->revealEvent) {
            CreateIcon("roomIcoMystery", templatePath(&Library::roomIcoMystery));
        }
    }
}

bool RoomTile::CanInteract() const
{
    // Apart from the room's own flag these are shared switches, so one open window or a moving
    // pointer blocks all rooms at once.
    return interactable && !UI::UIExploEvent::isDisplayed && !NodeDungeonPointer::isMoving &&
           !UI::UIWindowMenuPauseDungeon::isDisplayed && !UI::StoryManager::isDisplayed;
}

void RoomTile::OnRoomEnter()
{
    if (!CanInteract()) return;
    ResolveDisplayParts();
    if (HasPart(meshWalls, "meshWalls")) {
        SetShown(meshWalls, true);
        // Starts flat so that the walls rise from the ground to five times their height.
        meshWalls->GetTransform()->SetLocalScale(glm::vec3(1.0f, 0.0f, 1.0f));
        TweenScale(*meshWalls->GetGameObject(), glm::vec3(1.0f, 5.0f, 1.0f));
    }
    PlayOnce(GetGameObject(), kSoundRollover);
}

void RoomTile::OnRoomExit()
{
    if (!CanInteract()) return;
    ResolveDisplayParts();
    if (HasPart(meshWalls, "meshWalls")) SetShown(meshWalls, false);
}

void RoomTile::OnRoomSelected()
{
    if (!CanInteract()) return;
    PlayOnce(GetGameObject(), kSoundSelect);
    // The room does not act on the choice itself; it passes on the door from the last
    // SetDungeonEventMod call.
    UI::InputEvents::OnEventTriggered.Dispatch(nodeDungeonEventDoor);
}

bool RoomTile::CanAddEvent(const std::shared_ptr<DungeonEvent>& /*dungeonEvent*/) const
{
    // A room takes one dungeon event, whatever its type; the argument plays no part in the answer.
    return data && !data->dungeonEvent;
}

std::shared_ptr<Objective> RoomTile::GetObjective(const std::shared_ptr<DungeonEvent>& dungeonEvent) const
{
    if (!data) return nullptr;
    // Only events added together with an objective are listed, so the others give null.
    for (const auto& [event, objective] : data->eventByObjectives) {
        if (event == dungeonEvent) return objective;
    }
    return nullptr;
}

bool RoomTile::AddEvent(std::shared_ptr<DungeonEvent> dungeonEvent, std::shared_ptr<Objective> objective,
                        std::shared_ptr<std::vector<std::shared_ptr<Glyph>>> glyphs)
{
    // A refusal comes before any change, so the event, glyphs and objective already held stay as
    // they are.
    if (!CanAddEvent(dungeonEvent)) return false;
    if (objective) data->eventByObjectives.emplace_back(dungeonEvent, std::move(objective));
    // After a successful add the list is never missing without cause: it starts empty and is
    // replaced only when a glyph event brings its own glyphs.
    data->glyphs = std::make_shared<std::vector<std::shared_ptr<Glyph>>>();
    if (glyphs && dungeonEvent && dungeonEvent->type == DungeonEvent::TYPE::GLYPH) data->glyphs = std::move(glyphs);
    // Moved last, because the lines above still read the event.
    data->dungeonEvent = std::move(dungeonEvent);
    return true;
}

} // namespace Cindral::Dungeon::Exploration
