#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Scene {

// A light swinging for ever between its starting rotation and the world angles `rotateTo`
// (in-out sine, there and back over `duration` seconds each way); disabling holds it where it
// is, enabling goes on from there.
// Fields: rotateTo [x, y, z] degrees, duration (seconds).
class LightYoyo : public Brasswick::Engine::Component {
public:
    glm::vec3 rotateTo{0.0f};
    float duration = 1.0f;
    std::shared_ptr<Brasswick::Engine::Tween> tween;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Cindral::Scene
