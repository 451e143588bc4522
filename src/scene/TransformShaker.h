#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/NoiseShaker.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Cindral::Scene {

// A smooth endless wobble around the pose its object had when created: every frame the local
// position is that pose plus the position shaker's offset, and the local rotation that pose
// turned by the rotation shaker's yaw and pitch.
// Fields: position and rotation, each {"frequency", "amount" [x, y, z], "octaves"}.
class TransformShaker : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::NoiseShaker position{1.0f, glm::vec3(0.0f), 1, 0.0f};
    Brasswick::Engine::NoiseShaker rotation{1.0f, glm::vec3(0.0f), 1, 17.0f};
    glm::vec3 initialPosition{0.0f};
    glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Reshake();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Cindral::Scene
