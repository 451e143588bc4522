/*
 * Asks the live rig to clear its main objects in Start, and skips the call when LiveCamera returns
 * null.
 */
#include "blackbox/StepCameraClearMainObjects.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraClearMainObjects::StepCameraClearMainObjects(Brasswick::Camera::CameraContainer* camera) : StepCamera(camera) {}

void StepCameraClearMainObjects::Start()
{
    if (auto* rig = LiveCamera()) rig->ClearMainObjects();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
