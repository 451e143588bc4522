#pragma once

#include "blackbox/StepCamera.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Empties the rig's list of main objects when it starts; done at once.
class StepCameraClearMainObjects : public StepCamera {
public:
    explicit StepCameraClearMainObjects(Brasswick::Camera::CameraContainer* camera);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
