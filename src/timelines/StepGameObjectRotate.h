#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/RotateMode.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Turns the object to Euler angles at a speed in degrees per second and holds its sub-lane
// until the turn has ended; 0 or less sets the rotation at once. A turn first kills the
// object's look-at tweens, which would fight it. It sits with the game's floor beside the
// tween ids it kills.
class StepGameObjectRotate : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> {
public:
    StepGameObjectRotate(Brasswick::Engine::GameObject* gameObject, glm::vec3 eulerAngles, float degreesPerSeconds,
                         Brasswick::Engine::Ease easing, Brasswick::Engine::RotateMode rotateMode);

    // The local rotation instead of the world one.
    StepGameObjectRotate& SetLocal(bool value);

    const glm::vec3& GetEulerAngles() const { return eulerAngles; }
    float GetDegreesPerSeconds() const { return degreesPerSeconds; }
    bool IsLocal() const { return isLocal; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    glm::vec3 eulerAngles;
    float degreesPerSeconds;
    Brasswick::Engine::Ease easing;
    Brasswick::Engine::RotateMode rotateMode;
    // Shared with the tween's callbacks, which may outlive the step.
    std::shared_ptr<bool> isCompleted = std::make_shared<bool>(false);
    bool isLocal = false;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
