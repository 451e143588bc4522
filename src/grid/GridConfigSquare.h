#pragma once

#include <array>

namespace Cindral::Dungeon::Grids {

class IGridNodeDirection;

// The eight directions of the square grid, seen from above with +x right and +z top.
// Here: the directions and their probing order; the neighbour walks come with the grid work.
class GridConfigSquare {
public:
    static const IGridNodeDirection& top;
    static const IGridNodeDirection& topLeft;
    static const IGridNodeDirection& topRight;
    static const IGridNodeDirection& right;
    static const IGridNodeDirection& left;
    static const IGridNodeDirection& bottom;
    static const IGridNodeDirection& bottomLeft;
    static const IGridNodeDirection& bottomRight;
    // Top, right, bottom, left, then top-left, top-right, bottom-left, bottom-right.
    static const std::array<const IGridNodeDirection*, 8> directions;
};

} // namespace Cindral::Dungeon::Grids
