#pragma once

#include "blackbox/StepCamera.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Sets the rig following a target when it starts and holds its sub-lane for the wait time;
// the rig goes on following afterwards, until told otherwise.
class StepCameraFollow : public StepCamera {
public:
    using Target = std::function<glm::vec3()>;

    // The node's current world position (its last one once it is gone).
    StepCameraFollow(Brasswick::Camera::CameraContainer* camera, Brasswick::Engine::Transform* target, float waitTime,
                     float tolerance);
    StepCameraFollow(Brasswick::Camera::CameraContainer* camera, Target target, float waitTime, float tolerance);

protected:
    void Start() override;
    bool Update(float deltaTime) override;

private:
    Target target;
    float waitTime;
    float tolerance;
    float currentWaitTime = 0.0f;
    // No rig to follow with: nothing to wait for.
    bool skipped = false;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
