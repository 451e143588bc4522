#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Scene {

class BoidBehaviour;

// Spawns a flock of mites around itself when it starts, then has the scene's SchoolOfMites
// take the new members in. The members steer by its fields (BoidBehaviour).
// Fields: boidPrefab (a template path), parent (child path the members go under; empty: this
// object), spawnCount (10), spawnRadius (4), velocity (6), velocityVariation (0.5),
// rotationCoeff (4), neighborDist (2, above 0), searchLayer (layer mask of the members'
// colliders; all layers by default).
class BoidController : public Brasswick::Engine::Component {
public:
    std::string boidPrefab;
    std::string parentPath;
    int spawnCount = 10;
    float spawnRadius = 4.0f;
    float velocity = 6.0f;
    float velocityVariation = 0.5f;
    float rotationCoeff = 4.0f;
    float neighborDist = 2.0f;
    int searchLayer = ~0;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // A member at a random point within `spawnRadius` of the controller.
    BoidBehaviour* Spawn();
    // A member at `position`, turned 30 % of the way from the controller's rotation toward a
    // random one. Null (logged) when the template cannot be made or holds no BoidBehaviour.
    BoidBehaviour* Spawn(glm::vec3 position);

protected:
    void Start() override;
};

} // namespace Cindral::Scene
