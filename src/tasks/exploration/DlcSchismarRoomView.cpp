/*
 * Switches a room between its cinematic view and the other views by activating game objects.
 * ShowCinematic combines the single switches: both rigs go off, the room's camera comes on and the
 * layouts are hidden. It keeps no record of what was active before, so leaving the view takes
 * explicit calls to the other switches.
 */
#include "tasks/exploration/DlcSchismarRoomView.h"

#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

namespace Cindral::Dungeon::Exploration {

namespace {

// A null view or an unset camera container leaves everything as it is.
void SetRig(const Brasswick::Rendering::Engine3D* view, bool active)
{
    Brasswick::Camera::CameraContainer* rig = view ? view->containerCamera.Get() : nullptr;
    if (rig) rig->GetGameObject()->SetActive(active);
}

} // namespace

void DlcSchismarRoomView::ShowCinematic(Room& room)
{
    SetExplorationRig(false);
    SetBattleRig(false);
    SetCinematicCamera(room, true);
    SetTemplatesActive(room, false);
}

void DlcSchismarRoomView::SetCinematicCamera(Room& room, bool active)
{
    if (Brasswick::Engine::Camera* camera = room.dlcSchismarCinematicCamera.Get()) camera->GetGameObject()->SetActive(active);
}

void DlcSchismarRoomView::SetTemplatesActive(Room& room, bool active)
{
    // Passing true includes inactive children; otherwise layouts hidden earlier could not be found
    // to show them again.
    for (RoomTemplate* layout : room.GetGameObject()->GetComponentsInChildren<RoomTemplate>(true)) {
        layout->GetGameObject()->SetActive(active);
    }
}

void DlcSchismarRoomView::SetExplorationRig(bool active)
{
    SetRig(DungeonManager::engine3D.Get(), active);
}

void DlcSchismarRoomView::SetBattleRig(bool active)
{
    SetRig(Battle::BattleManager::engine3D, active);
}

} // namespace Cindral::Dungeon::Exploration
