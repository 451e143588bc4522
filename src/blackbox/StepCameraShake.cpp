/*
 * Start passes the trauma on unclamped to the live rig, and no shake is requested when there is
 * none.
 */
#include "blackbox/StepCameraShake.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraShake::StepCameraShake(Brasswick::Camera::CameraContainer* camera, float trauma) : StepCamera(camera), trauma(trauma) {}

void StepCameraShake::Start()
{
    if (auto* rig = LiveCamera()) rig->Shake(trauma);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
