#pragma once

#include "blackbox/StepCamera.h"
#include "framework/camera/CameraContainer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Puts the rig in the mode (free, reinforcement or restricted) when it starts; done at once.
class StepCameraSetState : public StepCamera {
public:
    StepCameraSetState(Brasswick::Camera::CameraContainer* camera, Brasswick::Camera::CameraContainer::MOD mod);

    Brasswick::Camera::CameraContainer::MOD GetMod() const { return mod; }

protected:
    void Start() override;

private:
    Brasswick::Camera::CameraContainer::MOD mod;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
