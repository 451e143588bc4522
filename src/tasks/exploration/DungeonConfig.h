#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration {

// Fixed measures of the exploration map: the sides of a room cell, the table the map lies on,
// and the difficulty steps of the awakening.
class DungeonConfig {
public:
    // The four sides of a room cell; not the generator's nor the room tile's order.
    enum class POSITION : std::int32_t { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

    // From the map camera rig to the centre of the table it looks at.
    static constexpr glm::vec3 tableOffset{-1.0f, 0.0f, 1.0f};
    // Entities nearer the table centre than this show their interface HUD elements.
    static constexpr float TABLE_RADIUS = 8.5f;

    static constexpr int AWAKE_LEVEL_DIFFICULTY_0 = 0;
    static constexpr int AWAKE_LEVEL_DIFFICULTY_1 = 2;
    static constexpr int AWAKE_LEVEL_DIFFICULTY_2 = 4;

    // The opposite side; a value that is no side gives LEFT.
    static POSITION Invert(POSITION position);
    // The neighbouring cell on that side (TOP is +y); a value that is no side leaves the cell.
    static glm::ivec2 Add(POSITION position, glm::ivec2 cell);
};

} // namespace Cindral::Dungeon::Exploration
