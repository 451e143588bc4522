#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Turns the rig's pivot about the vertical to the angle over the duration when it starts; done at
// once (the rig turns on its own).
class StepCameraRotateYTo : public StepCamera {
public:
    StepCameraRotateYTo(Brasswick::Camera::CameraContainer* camera, float angle, float duration);

    float GetAngle() const { return angle; }
    float GetDuration() const { return duration; }

protected:
    void Start() override;

private:
    float angle;
    float duration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
