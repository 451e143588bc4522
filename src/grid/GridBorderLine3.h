#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace Cindral::Dungeon::Grids {

class GridNode;

// One side of one cell, as the battle HUD draws it: two end points on the cell's ground, tilted
// with its slope. The four sides of a cell run clockwise seen from above.
class GridBorderLine3 {
public:
    // Seen from above, +x right and +z top.
    enum class POSITION : std::int32_t { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

    GridBorderLine3(GridNode* gridNode, POSITION position, float yOffset);

    GridNode* gridNode = nullptr;
    POSITION position = POSITION::LEFT;
    std::array<glm::vec3, 2> points{};

    const std::array<glm::vec3, 2>& GetPoints() const { return points; }
    // The cell's hash plus the side's number: what an outline's exclusion set holds.
    int GetCustomHashCode() const { return GetCustomHashCode(*gridNode, position); }

    // Four numbers per cell (its index in its grid times 4), so that a cell's hash plus a side
    // never meets another cell's: excluding one piece never drops a neighbour's.
    static int GetCellHashCode(const GridNode& cell);
    static int GetCustomHashCode(const GridNode& cell, POSITION position)
    {
        return GetCellHashCode(cell) + static_cast<int>(position);
    }
};

} // namespace Cindral::Dungeon::Grids
