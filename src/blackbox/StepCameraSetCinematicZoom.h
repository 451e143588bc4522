#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Sets the zoom the rig uses in cinematic mode when it starts; done at once.
class StepCameraSetCinematicZoom : public StepCamera {
public:
    StepCameraSetCinematicZoom(Brasswick::Camera::CameraContainer* camera, float zoom);
    float GetZoom() const { return zoom; }

protected:
    void Start() override;

private:
    float zoom;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
