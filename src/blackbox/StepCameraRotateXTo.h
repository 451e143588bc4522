#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Pitches the rig's pivot to the angle over the duration when it starts; done at once (the rig turns
// on its own).
class StepCameraRotateXTo : public StepCamera {
public:
    StepCameraRotateXTo(Brasswick::Camera::CameraContainer* camera, float angle, float duration);

protected:
    void Start() override;

private:
    float angle;
    float duration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
