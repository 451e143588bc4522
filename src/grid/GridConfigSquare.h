#pragma once

#include <array>

namespace Cindral::Dungeon::Grids {

class IGridNodeDirection;

// The eight directions of the square grid, seen from above with +x right and +z top.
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
    // Top, right, bottom, left, then top-left, top-right, bottom-left, bottom-right: the probing
    // order, so the order of every neighbour table.
    static const std::array<const IGridNodeDirection*, 8> directions;
    // Anticlockwise from right: right, top-right, top, top-left, left, bottom-left, bottom,
    // bottom-right.
    static const std::array<const IGridNodeDirection*, 8> orderedDirections;

    // The direction `offset` steps anticlockwise (GetNext) or clockwise (GetPrev) of the given
    // one; a direction not in the list counts as standing at index -1.
    static const IGridNodeDirection& GetNext(const IGridNodeDirection& direction, int offset);
    static const IGridNodeDirection& GetPrev(const IGridNodeDirection& direction, int offset);
};

} // namespace Cindral::Dungeon::Grids
