#pragma once

#include "platform/serialization/Serializable.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {

// The record of a unit marker on the exploration map: the map grid position it stands for.
class NodeDungeonPointerData : public Brasswick::Engine::Serializable {
public:
    glm::vec2 position{0.0f};

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
