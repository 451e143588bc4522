/*
 * Start hands the rig a relative zoom amount, not a final value, with its duration; without a live
 * rig nothing is zoomed.
 */
#include "blackbox/StepCameraZoomBy.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraZoomBy::StepCameraZoomBy(Brasswick::Camera::CameraContainer* camera, float zoom, float duration) : StepCamera(camera), zoom(zoom), duration(duration) {}

void StepCameraZoomBy::Start()
{
    if (auto* rig = LiveCamera()) rig->ZoomBy(zoom, duration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
