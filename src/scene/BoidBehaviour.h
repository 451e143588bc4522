#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {
class Collider;
}

namespace Cindral::Scene {

class BoidController;

// One mite of a flock: every frame it steers by separation from its neighbours within the
// controller's `neighborDist`, alignment with their heading and the controller's, and cohesion
// toward them and the controller, then flies forward at the controller's velocity varied by
// noise. Neighbours are the colliders on the controller's `searchLayer`.
class BoidBehaviour : public Brasswick::Engine::Component {
public:
    // Neighbours nearer than this are taken to stand on the member's own point: they push no
    // way at all rather than divide by nothing.
    static constexpr float kSamePoint = 1e-4f;

    Brasswick::Engine::ObjectRef<BoidController> controller;
    float animationSpeedVariation = 0.0f;
    float noiseOffset = 0.0f;

    // The push away from a neighbour at `neighbour` for a member at `position`:
    // diff x clamp01(1 - d / neighborDist) / d, diff = position - neighbour, d = |diff|; zero
    // within kSamePoint.
    static glm::vec3 Separation(glm::vec3 position, glm::vec3 neighbour, float neighborDist);
    // The direction it steers toward from where it stands now (before normalising).
    glm::vec3 Direction();
    // The speed it flies at game time `time`.
    float Speed(double time) const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Brasswick::Engine::Collider*> nearby;
    bool warned = false;
};

} // namespace Cindral::Scene
