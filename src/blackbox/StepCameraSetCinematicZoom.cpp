/*
 * Keeps the zoom from construction until Start, which hands it unchanged to the live rig or skips
 * the call without one.
 */
#include "blackbox/StepCameraSetCinematicZoom.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraSetCinematicZoom::StepCameraSetCinematicZoom(Brasswick::Camera::CameraContainer* camera, float zoom) : StepCamera(camera), zoom(zoom) {}

void StepCameraSetCinematicZoom::Start()
{
    if (auto* rig = LiveCamera()) rig->SetZoomCinematic(zoom);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
