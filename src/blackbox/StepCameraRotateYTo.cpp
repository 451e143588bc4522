/*
 * Start forwards the angle and duration as they were given, with no range check here, and does
 * nothing to a missing rig.
 */
#include "blackbox/StepCameraRotateYTo.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraRotateYTo::StepCameraRotateYTo(Brasswick::Camera::CameraContainer* camera, float angle, float duration) : StepCamera(camera), angle(angle), duration(duration) {}

void StepCameraRotateYTo::Start()
{
    if (auto* rig = LiveCamera()) rig->RotateYTo(angle, duration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
