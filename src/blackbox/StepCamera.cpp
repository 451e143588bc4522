/*
 * Holds the rig for the derived camera steps and resolves the reference anew on each LiveCamera
 * call, so a rig lost while the step was queued is noticed when it is needed.
 */
#include "blackbox/StepCamera.h"

#include "blackbox/StepWarnings.h"
#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCamera::StepCamera(Brasswick::Camera::CameraContainer* camera) : camera(camera) {}

Brasswick::Camera::CameraContainer* StepCamera::LiveCamera() const
{
    Brasswick::Camera::CameraContainer* rig = camera.Get();
    if (!rig) StepWarnings::Missing(*this, "camera rig");
    return rig;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
