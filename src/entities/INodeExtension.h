#pragma once

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class INode;

// The node extension rules. Here: the cache counter and the outline at distance 1; the cached
// outlines of every distance come with the entity work.
class INodeExtension {
public:
    static void Cache() { ++cacheCount; }
    static inline int cacheCount = 0;

    // The cells around the footprint the node would have with `origin` as its root cell (its
    // own cell when null), whatever their walkability: the ring one cell wide, x then z
    // increasing. None for a node without a cell or grid.
    static std::vector<Grids::GridNode*> GetOutlineGridNodes(const INode& node, Grids::GridNode* origin);
};

} // namespace Cindral::Dungeon::Entities
