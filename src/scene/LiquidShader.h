#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Scene {

// A liquid whose surface lags behind its container's tilt, overshoots and settles: every frame
// its material's "_Rotation" vector is the settled tilt over 90 (w 0).
class LiquidShader : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Brasswick::Engine::Material> fluid;
    glm::vec3 rot{0.0f};
    glm::vec3 blend{0.0f};
    glm::vec3 a{0.0f};
    glm::vec3 a2{0.0f};
    glm::vec3 output{0.0f};

protected:
    void Start() override;
    void Update() override;
};

} // namespace Cindral::Scene
