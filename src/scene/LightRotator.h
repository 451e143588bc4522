#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Light;
}

namespace Cindral::Scene {

// A light that spins for ever about its own axes at `speed` degrees a second, from the angles
// it had when created; with `animateColor` its colour also swings between `colorFrom` (its
// own colour when created) and `colorTo`.
// Fields: rotationAxis (default [0, 360, 0]), speed (above 0, else idle with a load warning),
// animateColor, colorTo.
class LightRotator : public Brasswick::Engine::Component {
public:
    glm::vec3 startEulerAngle{0.0f};
    glm::vec3 rotationAxis{0.0f, 360.0f, 0.0f};
    float speed = 0.0f;
    bool animateColor = false;
    Brasswick::Engine::Color colorFrom{1.0f, 1.0f, 1.0f, 1.0f};
    Brasswick::Engine::Color colorTo{1.0f, 1.0f, 1.0f, 1.0f};

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Light* light = nullptr;
    bool idle = false;
};

} // namespace Cindral::Scene
