/*
 * Passes an amount to a camera's ShakeBlock and later its exact negative, so holding 0.3 adds 0.3
 * then -0.3; the held flag pairs the two calls.
 */
#include "vfx/HeldShake.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Effects {

void HeldShake::Hold(Brasswick::Camera::CameraContainer* camera, float trauma)
{
    if (held || !camera || trauma == 0.0f) return;
    rig = camera;
    amount = trauma;
    held = true;
    camera->ShakeBlock(trauma);
}

void HeldShake::Release()
{
    if (!held) return;
    held = false;
    if (Brasswick::Camera::CameraContainer* camera = rig.Get()) camera->ShakeBlock(-amount);
    rig.Reset();
}

} // namespace Cindral::Dungeon::Effects
