#pragma once

namespace Cindral::Dungeon::Grids {

class GridNode;

class BFSGridNodeUtils {
public:
    // True when the cell's graph node is not walkable: as a flood constraint it keeps the flood
    // on walkable cells (and turns the corner rule on).
    static bool ConstraintWalkable(GridNode* gridNode);
};

} // namespace Cindral::Dungeon::Grids
