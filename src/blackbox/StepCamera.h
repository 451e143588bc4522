#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Camera {
class CameraContainer;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Base of the camera steps: the rig they act on, held weakly (the rig belongs to its scene,
// which may go while steps are still queued). Each step calls its rig operation at start and,
// unless it says otherwise, is done at once.
class StepCamera : public Step {
public:
    explicit StepCamera(Brasswick::Camera::CameraContainer* camera);

    // The rig, or null once it is gone.
    Brasswick::Camera::CameraContainer* GetCamera() const { return camera.Get(); }

protected:
    void End() override {}
    // The live rig, or null after one warning naming the step.
    Brasswick::Camera::CameraContainer* LiveCamera() const;

    Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraContainer> camera;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
