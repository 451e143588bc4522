#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {
class Collider;
}

namespace Cindral::Scene {

// Waves of energy across a quick-metal floor: each wave starts at a random point within its
// collider's bounds with a radius of 6 to 11, pulses the global "QuickMetalDuration" from 0 to
// 1 and back over 3 to 8 s, then rests 3 to 8 s before the next.
class QuickMetalEnergy : public Brasswick::Engine::Component {
public:
    glm::vec2 randomPoint{0.0f};
    float duration = 0.0f;
    float nextDelay = 0.0f;
    float waitDuration = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Brasswick::Engine::Collider* area = nullptr;
};

} // namespace Cindral::Scene
