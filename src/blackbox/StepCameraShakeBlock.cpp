/*
 * Differs from the plain shake step only in calling ShakeBlock; the trauma goes through unclamped,
 * and a missing rig is skipped.
 */
#include "blackbox/StepCameraShakeBlock.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraShakeBlock::StepCameraShakeBlock(Brasswick::Camera::CameraContainer* camera, float trauma) : StepCamera(camera), trauma(trauma) {}

void StepCameraShakeBlock::Start()
{
    if (auto* rig = LiveCamera()) rig->ShakeBlock(trauma);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
