/*
 * Holds the mode until Start, which sets it on the live rig; a null from LiveCamera leaves the
 * step without effect.
 */
#include "blackbox/StepCameraSetState.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraSetState::StepCameraSetState(Brasswick::Camera::CameraContainer* camera,
                                       Brasswick::Camera::CameraContainer::MOD mod)
    : StepCamera(camera), mod(mod)
{
}

void StepCameraSetState::Start()
{
    if (auto* rig = LiveCamera()) rig->SetState(mod);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
