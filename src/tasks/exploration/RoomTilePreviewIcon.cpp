/*
 * Builds the unit previews on a room tile: one lord, or a ring of warriors placed at once or one
 * after another. Each figure is a pointer marker under this icon whose preview child shows the
 * model of a shared reference unit, with the marker turned towards the map's start room. The
 * public creators all go through CreateFigure and differ in placement, sound and timing. Missing
 * pieces are reported through the room tile, and a figure without its marker is not made.
 */
#include "tasks/exploration/RoomTilePreviewIcon.h"

#include "framework/Libraries/ExplorationLibrary.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "ui/NodeDungeonPointerPreview.h"

#include <glm/trigonometric.hpp>

#include <map>

namespace Cindral::Dungeon::Exploration {

namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;

// The reference units the previews copy their model from, made once under an inactive holder
// so that they never wake (no unit registers itself); made again once a scene change took them.
GameObject* ReferenceUnit(const std::string& path)
{
    static ObjectRef<GameObject> holder;
    static std::map<std::string, ObjectRef<GameObject>> made;
    auto* app = Brasswick::Engine::Application::Current();
    if (!app || path.empty()) return nullptr;
    if (!holder) {
        // The cached units were children of the lost holder, so their entries go with it.
        made.clear();
        auto* scene = app->Scenes().GetActiveScene();
        if (!scene) return nullptr;
        GameObject* created = scene->CreateGameObject("Preview references");
        // Must come before the first Instantiate under the holder, or that unit would wake.
        created->SetActive(false);
        holder = created;
    }
    auto& unit = made[path];
    // A failed instantiation leaves the entry empty, so the next call for this path tries again.
    if (!unit) unit = app->Scenes().Instantiate(path, holder.Get());
    return unit.Get();
}

GameObject* StartRoomObject(RoomTile* roomTile)
{
    // The room's own map wins; the manager's map serves a room that has none.
    Map* map = roomTile->GetMap() ? roomTile->GetMap() : DungeonManager::map.get();
    RoomTile* start = map ? map->GetStartRoom() : nullptr;
    return start ? start->GetGameObject() : nullptr;
}

} // namespace

glm::vec3 RoomTilePreviewIcon::WarriorPosition(int index)
{
    // Indices 0, 1 and 2 give 0, 120 and 240 degrees: (r, 0, 0), then about (-0.5r, 0, 0.87r) and
    // (-0.5r, 0, -0.87r), with r as kRadius. Index 3 would land on index 0 again.
    const float angle = glm::radians(120.0f * static_cast<float>(index));
    return glm::vec3(kRadius * std::cos(angle), 0.0f, kRadius * std::sin(angle));
}

GameObject* RoomTilePreviewIcon::CreateFigure(RoomTile* roomTile, Kind kind, glm::vec3 localPosition)
{
    auto* app = Brasswick::Engine::Application::Current();
    auto* ui = Brasswick::Libraries::UIDungeonLibrary::Instance();
    auto* exploration = Brasswick::Libraries::ExplorationLibrary::Instance();
    if (!app || !ui || ui->prefabPointerVexil.empty()) {
        roomTile->WarnMissingPart("prefabPointerVexil");
        return nullptr;
    }
    GameObject* marker = app->Scenes().Instantiate(ui->prefabPointerVexil, GetGameObject());
    if (!marker) {
        roomTile->WarnMissingPart("prefabPointerVexil");
        return nullptr;
    }
    marker->GetTransform().SetLocalPosition(localPosition);

    const bool lord = kind == Kind::Lord;
    const char* previewField = lord ? "hudVexilLordPreview" : "hudVexilPreview";
    // Without the exploration library the path is empty and no preview is made, so the else branch
    // below can dereference the library without a check.
    const std::string previewPath = exploration ? (lord ? exploration->hudVexilLordPreview : exploration->hudVexilPreview) : "";
    GameObject* previewObject = previewPath.empty() ? nullptr : app->Scenes().Instantiate(previewPath, marker);
    auto* preview = previewObject ? previewObject->GetComponent<UI::NodeDungeonPointerPreview>() : nullptr;
    if (!preview) {
        roomTile->WarnMissingPart(previewField);
    } else {
        GameObject* reference = ReferenceUnit(lord ? exploration->nodeVexilLordRef : exploration->nodeVexilWarriorRef);
        auto* model = reference ? reference->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true) : nullptr;
        // A missing model only warns; Show still runs, with a null model.
        if (!model) roomTile->WarnMissingPart(lord ? "nodeVexilLordRef" : "nodeVexilWarriorRef");
        preview->Show(model, lord ? exploration->hudVexilLordPreviewMaterial : exploration->hudVexilPreviewMaterial);
        previewObject->GetTransform().SetLocalScale(glm::vec3(kPreviewScale));
    }
    // Done after the local position is set, since the facing depends on where the marker stands. A
    // missing preview does not prevent it.
    if (GameObject* start = StartRoomObject(roomTile)) {
        marker->GetTransform().LookAt(start->GetTransform().Position(), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    return marker;
}

void RoomTilePreviewIcon::CreateLord(RoomTile* roomTile)
{
    if (!roomTile) return;
    if (GameObject* marker = CreateFigure(roomTile, Kind::Lord, glm::vec3(0.0f))) {
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(marker, kSoundFigure);
    }
}

void RoomTilePreviewIcon::CreateWarriors(RoomTile* roomTile)
{
    if (!roomTile) return;
    // One sound on the icon for the whole group, played even if no figure can be made; the
    // sequence plays one per marker instead.
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundFigure);
    for (int i = 0; i < kWarriors; ++i) CreateFigure(roomTile, Kind::Warrior, WarriorPosition(i));
}

Brasswick::Engine::Routine RoomTilePreviewIcon::CreateWarriorsSequence(RoomTile* roomTile)
{
    // The icon may die while the routine waits on the room tile.
    const ObjectRef<RoomTilePreviewIcon> self(this);
    // Both references live in the routine's frame and are tested after each wait, before any
    // member is used. A null room ends the routine after the first wait.
    const ObjectRef<RoomTile> room(roomTile);
    float wait = kFirstWait;
    co_yield Brasswick::Engine::WaitForSeconds(wait);
    for (int i = 0; i < kWarriors; ++i) {
        if (!self || !room) co_return;
        if (GameObject* marker = CreateFigure(room.Get(), Kind::Warrior, WarriorPosition(i))) {
            Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(marker, kSoundFigure);
        }
        wait -= kWaitStep;
        // Pauses shrink by kWaitStep after each figure, made or not: kFirstWait, then kFirstWait -
        // kWaitStep, and so on, held at zero once the difference turns negative. The last figure
        // is followed by a pause too.
        co_yield Brasswick::Engine::WaitForSeconds(wait > 0.0f ? wait : 0.0f);
    }
}

} // namespace Cindral::Dungeon::Exploration
