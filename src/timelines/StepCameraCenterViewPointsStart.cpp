/*
 * Starts a framing on the camera rig, keeps the length the rig returns and counts frame time
 * against it. Unless the mouse is in use, the player's camera moves go off in the same call.
 */
#include "timelines/StepCameraCenterViewPointsStart.h"

#include "blackbox/BlackboxManager.h"
#include "framework/camera/CameraContainer.h"
#include "ui/input/ControllerManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraCenterViewPointsStart::StepCameraCenterViewPointsStart(Brasswick::Camera::CameraContainer* camera,
                                                                 std::vector<glm::vec3> positions, float speed)
    : StepCamera(camera), positions(std::move(positions)), speed(speed)
{
}

void StepCameraCenterViewPointsStart::Start()
{
    auto* rig = LiveCamera();
    // Without a rig, duration stays 0, so the first update with a positive frame time ends the
    // step.
    if (!rig) return;
    duration = rig->CenterToViewPointsStart(positions, speed);
    if (UI::ControllerManager::GetControllerType() != UI::ControllerManager::CONTROLLER_TYPE::MOUSE) {
        BlackboxManager::DeactiveMoveCamera();
    }
}

bool StepCameraCenterViewPointsStart::Update(float deltaTime)
{
    elapsedTime += deltaTime;
    // With a duration of 0.5 and frames of 0.25, the sums are 0.25, 0.5 and 0.75; the step ends on
    // the third update, since 0.5 is not greater than 0.5.
    return elapsedTime > duration;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
