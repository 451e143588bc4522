#pragma once

#include "entities/NodeControllableCollectableData.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Sorveth sniper: the collectable unit's, and its overwatch
// stance and the direction it watches, written by the game effects.
class NodeVexilSorvethData : public NodeControllableCollectableData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool overwatch = false;
    glm::vec3 lookAtDir{0.0f};
};

} // namespace Cindral::Dungeon::Entities
