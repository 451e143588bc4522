#include "tasks/exploration/RoomTile.h"

#include "entities/INodeDungeonEventDoor.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomMeshArea.h"
#include "tasks/exploration/RoomMeshBorders.h"
#include "tasks/exploration/RoomMeshWalls.h"
#include "tasks/exploration/RoomTileData.h"
#include "ui/StoryManager.h"
#include "ui/UIExploEvent.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/input/InputEvents.h"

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

// --- Room display and interaction ---

namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::MeshRenderer;

void SetShown(Brasswick::Engine::Component* part, bool shown)
{
    if (part) part->GetGameObject()->SetActive(shown);
}

// The floor's own material when it has one, else the renderer's property block.
void SetFloorIntensity(Brasswick::Engine::Component& floor, float value)
{
    auto* renderer = floor.GetGameObject()->GetComponent<MeshRenderer>();
    if (!renderer) return;
    if (auto material = renderer->GetMaterial()) {
        material->SetFloat(RoomTile::kGlobalIntensity, value);
        return;
    }
    Brasswick::Engine::MaterialProperties block = renderer->PropertyBlock();
    block.Set(RoomTile::kGlobalIntensity, value);
    renderer->SetPropertyBlock(block);
}

void PlayOnce(GameObject* object, const char* path)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(object, path);
}

} // namespace

void RoomTile::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    meshAreaPath = fields.GetString("meshArea", meshAreaPath);
    meshBordersPath = fields.GetString("meshBorders", meshBordersPath);
    meshWallsPath = fields.GetString("meshWalls", meshWallsPath);
    meshRoomPath = fields.GetString("meshRoom", meshRoomPath);
}

void RoomTile::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    const auto check = [&](const char* field, const std::string& path, auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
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
    if (!warnedParts.insert(field).second) return;
    const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("room tile");
    Brasswick::Engine::Log::Warning("Room " + name + " has no " + field + ": that part of its display is skipped");
}

void RoomTile::TweenScale(GameObject& object, glm::vec3 to)
{
    Brasswick::Engine::Transform& transform = object.GetTransform();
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
        meshBorders->GetTransform()->SetLocalScale(glm::vec3(1.0f, 0.0f, 1.0f));
        TweenScale(*meshBorders->GetGameObject(), glm::vec3(1.0f));
    }
    if (data) data->revealEvent = true;
    RefreshEvent();
}

void RoomTile::Hide()
{
    ResolveDisplayParts();
    if (HasPart(meshArea, "meshArea")) {
        SetShown(meshArea, false);
        meshArea->GetTransform()->SetLocalScale(glm::vec3(0.0f));
    }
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
        SetShown(meshWalls, false);
    }
}

void RoomTile::RefreshEvent()
{
    ++refreshEventCount;
}

bool RoomTile::CanInteract() const
{
    return interactable && !UI::UIExploEvent::isDisplayed && !NodeDungeonPointer::isMoving &&
           !UI::UIWindowMenuPauseDungeon::isDisplayed && !UI::StoryManager::isDisplayed;
}

void RoomTile::OnRoomEnter()
{
    if (!CanInteract()) return;
    ResolveDisplayParts();
    if (HasPart(meshWalls, "meshWalls")) {
        SetShown(meshWalls, true);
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
    UI::InputEvents::OnEventTriggered.Dispatch(nodeDungeonEventDoor);
}

} // namespace Cindral::Dungeon::Exploration
