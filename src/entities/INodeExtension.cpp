#include "entities/INodeExtension.h"

#include "entities/INode.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

std::vector<Grids::GridNode*> INodeExtension::GetOutlineGridNodes(const INode& node, Grids::GridNode* origin)
{
    std::vector<Grids::GridNode*> outline;
    const Grids::GridNode* root = origin ? origin : node.GetGridNode();
    const Grids::Grid* grid = root ? root->GetGrid() : nullptr;
    if (!grid) return outline;
    const int size = std::max(1, node.GetSize());
    for (int x = root->x - 1; x <= root->x + size; ++x) {
        for (int z = root->z - 1; z <= root->z + size; ++z) {
            const bool inside = x >= root->x && x < root->x + size && z >= root->z && z < root->z + size;
            if (inside) continue;
            if (Grids::GridNode* cell = grid->GetNode(x, z)) outline.push_back(cell);
        }
    }
    return outline;
}

} // namespace Cindral::Dungeon::Entities
