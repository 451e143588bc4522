/*
 * Start hands the rig the final zoom value, not a change to it, with its duration; without a live
 * rig nothing is zoomed.
 */
#include "blackbox/StepCameraZoomTo.h"

#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraZoomTo::StepCameraZoomTo(Brasswick::Camera::CameraContainer* camera, float zoom, float duration) : StepCamera(camera), zoom(zoom), duration(duration) {}

void StepCameraZoomTo::Start()
{
    if (auto* rig = LiveCamera()) rig->ZoomTo(zoom, duration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
