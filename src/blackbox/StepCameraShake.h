#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Shakes the rig by the trauma when it starts; done at once.
class StepCameraShake : public StepCamera {
public:
    StepCameraShake(Brasswick::Camera::CameraContainer* camera, float trauma);

    float GetTrauma() const { return trauma; }

protected:
    void Start() override;

private:
    float trauma;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
