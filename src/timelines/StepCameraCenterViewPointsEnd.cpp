/*
 * Releases the framing on the camera rig and then, unless the mouse is in use, gives the player's
 * camera moves back. It is the counterpart of StepCameraCenterViewPointsStart.
 */
#include "timelines/StepCameraCenterViewPointsEnd.h"

#include "blackbox/BlackboxManager.h"
#include "framework/camera/CameraContainer.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraCenterViewPointsEnd::StepCameraCenterViewPointsEnd(Brasswick::Camera::CameraContainer* camera)
    : StepCamera(camera)
{
}

void StepCameraCenterViewPointsEnd::Start()
{
    auto* rig = LiveCamera();
    // Without a rig the step leaves the player's camera moves as they are.
    if (!rig) return;
    rig->CenterToViewPointsEnd();
    if (UI::ControllerManager::GetControllerType() != UI::ControllerManager::CONTROLLER_TYPE::MOUSE) {
        BlackboxManager::ActiveMoveCamera();
    }
}

} // namespace Cindral::Dungeon::Blackbox::Steps
