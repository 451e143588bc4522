#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class INode;

// The cells around a node's footprint. The outlines of the two footprint sizes are offset lists
// filled once, when the task manager is created.
class INodeExtension {
public:
    // Fills both lists, each cleared first.
    static void Cache();
    // Around a 1-cell footprint, starting right and turning counter-clockwise.
    static inline std::vector<glm::ivec3> cacheSize1;
    // Around a 2 x 2 footprint, measured from its root (bottom-left) cell, in the same turn.
    static inline std::vector<glm::ivec3> cacheSize2;

    // The cells around the footprint laid from `origin` (the node's root cell when null), each
    // once, in the order found. With `rawNodes`, the ring of cells next to it whatever their
    // walkability (the cached order for sizes 1 and 2); without, the cells its cells connect to.
    // Cells of the node's current footprint are never part of it. Empty for a null node or
    // without a base cell.
    static std::vector<Grids::GridNode*> GetOutlineGridNodes(const INode* node, bool rawNodes, Grids::GridNode* origin);
};

} // namespace Cindral::Dungeon::Entities
