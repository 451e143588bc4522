#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Gives the rig a blocking shake of the trauma when it starts; done at once.
class StepCameraShakeBlock : public StepCamera {
public:
    StepCameraShakeBlock(Brasswick::Camera::CameraContainer* camera, float trauma);
    float GetTrauma() const { return trauma; }

protected:
    void Start() override;

private:
    float trauma;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
