#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Zooms the rig by the amount over the duration when it starts; done at once.
class StepCameraZoomBy : public StepCamera {
public:
    StepCameraZoomBy(Brasswick::Camera::CameraContainer* camera, float zoom, float duration);

protected:
    void Start() override;

private:
    float zoom;
    float duration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
