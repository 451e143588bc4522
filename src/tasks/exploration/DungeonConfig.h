#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration {

// Fixed measures of the exploration map.
class DungeonConfig {
public:
    // From the map camera rig to the centre of the table it looks at.
    static constexpr glm::vec3 tableOffset{-1.0f, 0.0f, 1.0f};
    // Entities nearer the table centre than this show their interface HUD elements.
    static constexpr float TABLE_RADIUS = 8.5f;
};

} // namespace Cindral::Dungeon::Exploration
