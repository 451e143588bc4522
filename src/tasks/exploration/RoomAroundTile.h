#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Exploration {

// A free cell beside a room. Here: the sides of a room cell, which the roads name as the side
// they leave or enter a room by.
class RoomAroundTile {
public:
    enum class DIRECTION : std::int32_t { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

    static bool IsValid(DIRECTION value) { return value >= DIRECTION::LEFT && value <= DIRECTION::BOTTOM; }
};

} // namespace Cindral::Dungeon::Exploration
