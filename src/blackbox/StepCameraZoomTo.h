#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Zooms the rig to the value over the duration when it starts; done at once.
class StepCameraZoomTo : public StepCamera {
public:
    StepCameraZoomTo(Brasswick::Camera::CameraContainer* camera, float zoom, float duration);

    float GetZoom() const { return zoom; }
    float GetDuration() const { return duration; }

protected:
    void Start() override;

private:
    float zoom;
    float duration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
