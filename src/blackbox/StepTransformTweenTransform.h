#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Stops every tween of the transform without completing it, then moves it to a world position
// over the duration (turning it too, the shortest way, when angles are given) and holds its
// sub-lane until the move has ended.
class StepTransformTweenTransform : public Step {
public:
    // With the tweens' default ease.
    StepTransformTweenTransform(Brasswick::Engine::Transform* transform, glm::vec3 position, float duration);
    StepTransformTweenTransform(Brasswick::Engine::Transform* transform, glm::vec3 position,
                                std::optional<glm::vec3> eulerAngles, float duration, Brasswick::Engine::Ease ease);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> transform;
    glm::vec3 position;
    std::optional<glm::vec3> eulerAngles;
    float duration;
    std::optional<Brasswick::Engine::Ease> ease;
    // Shared with the move's callbacks, which may outlive the step.
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Blackbox::Steps
