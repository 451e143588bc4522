#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Scene {

// Spins its object for ever about its own axes at `speed` degrees a second, starting each
// enable from the angles it had when created.
// Fields: rotationAxis (default [0, 360, 0]), speed (above 0, else idle with a load warning).
class PlanetRotator : public Brasswick::Engine::Component {
public:
    glm::vec3 startEulerAngle{0.0f};
    glm::vec3 rotationAxis{0.0f, 360.0f, 0.0f};
    float speed = 0.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // The endless spin about the transform's own axes: `axis` degrees per loop, `speed`
    // degrees a second, restarting at each loop.
    static void Spin(Brasswick::Engine::Transform& transform, glm::vec3 axis, float speed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool idle = false;
};

} // namespace Cindral::Scene
