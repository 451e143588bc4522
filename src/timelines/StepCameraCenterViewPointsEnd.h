#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Ends the rig's framing (its zoom range comes back) when it starts, and on a gamepad or touch
// device switches the player's camera moves on again; done at once.
class StepCameraCenterViewPointsEnd : public StepCamera {
public:
    explicit StepCameraCenterViewPointsEnd(Brasswick::Camera::CameraContainer* camera);

    // The attack choreography calls it when it ends a framing; it changes nothing.
    StepCameraCenterViewPointsEnd& EnableControlCamera() { return *this; }

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
