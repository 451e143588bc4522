#pragma once

#include <memory>

namespace Cindral::Dungeon::Grids {

class GridNode;

// The flood record of one cell: the cell, its path length from the start, and the record it
// was reached from (none for the start). Here: the record the AI's plan holds; the flood that
// fills it comes with the grid work.
class BFSData {
public:
    BFSData(GridNode* node, float distance, std::shared_ptr<BFSData> parent = nullptr)
        : node(node), distance(distance), parent(std::move(parent))
    {
    }

    GridNode* node = nullptr;
    float distance = 0.0f;
    std::shared_ptr<BFSData> parent;
};

} // namespace Cindral::Dungeon::Grids
