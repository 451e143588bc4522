/*
 * Passes the stored angle and duration to the live rig in Start; when LiveCamera returns null the
 * turn is skipped.
 */
#include "blackbox/StepCameraRotateXTo.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraRotateXTo::StepCameraRotateXTo(Brasswick::Camera::CameraContainer* camera, float angle, float duration) : StepCamera(camera), angle(angle), duration(duration) {}

void StepCameraRotateXTo::Start()
{
    if (auto* rig = LiveCamera()) rig->RotateXTo(angle, duration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
