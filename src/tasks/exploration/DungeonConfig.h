#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration {

// Fixed measures of the exploration map: the exploration HUD shows an entity's interface
// elements while the camera rig, moved by tableOffset, is within TABLE_RADIUS of it.
class DungeonConfig {
public:
    static inline const glm::vec3 tableOffset{-1.0f, 0.0f, 1.0f};
    static constexpr float TABLE_RADIUS = 8.5f;
};

} // namespace Cindral::Dungeon::Exploration
