#pragma once

#include "platform/serialization/Serializable.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Entities {

// One route of a flying platform: the world points it flies through, in order.
class FlyingPlatformPath : public Brasswick::Engine::Serializable {
public:
    std::vector<glm::vec3> points;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
