#pragma once

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class INode;

// The line of cells a laser barrier or barrier wall closes, whether it is on or not: its root
// cell, then `space` - 1 more cells taken alternately on its local +x side and the other side,
// each side stopping at the grid's border. The sides follow the object's turn about the
// vertical (0, 90, 180 or 270 degrees; any other angle counts as 0).
class BarrierClosedCells {
public:
    // Empty for a null node or one without a root cell.
    static std::vector<Grids::GridNode*> Get(INode* node, int space);
};

} // namespace Cindral::Dungeon::Entities
