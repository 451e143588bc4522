#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Exploration {

// A free cell beside a room, from which a road may leave it. Its directions tell on which side
// of a room cell it lies (RIGHT: at x + 1 of a room cell, TOP: at y + 1, LEFT: at x - 1,
// BOTTOM: at y - 1); a diagonal neighbour has none, an inner corner two. Compared by identity.
class RoomAroundTile {
public:
    enum class DIRECTION : std::int32_t { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

    static bool IsValid(DIRECTION value) { return value >= DIRECTION::LEFT && value <= DIRECTION::BOTTOM; }

    RoomAroundTile() = default;
    explicit RoomAroundTile(glm::vec2 position) : position(position) {}

    glm::vec2 position{0.0f};

    // Each direction once, in the order added.
    void AddDirection(DIRECTION direction)
    {
        if (!HasDirection(direction)) directions.push_back(direction);
    }
    const std::vector<DIRECTION>& GetDirections() const { return directions; }
    bool HasDirection(DIRECTION direction) const
    {
        return std::find(directions.begin(), directions.end(), direction) != directions.end();
    }

private:
    std::vector<DIRECTION> directions;
};

} // namespace Cindral::Dungeon::Exploration
