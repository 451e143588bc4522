/*
 * Checks the cells connected to the entity's own cell and stops at the first walkable one.
 */
#include "grid/TargetSearchConstraintHasNodeNearby.h"

#include "entities/INode.h"
#include "grid/GridNode.h"

#include <algorithm>

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintHasNodeNearby::IsValid(Entities::INode* node) const
{
    const GridNode* cell = node ? node->GetGridNode() : nullptr;
    if (!cell) return false;
    const std::vector<GridNode*> neighbours = cell->GetBFSConnectedNodes();
    // Null neighbours are skipped, and an empty list gives false.
    return std::any_of(neighbours.begin(), neighbours.end(), [](const GridNode* n) { return n && n->Walkable(); });
}

} // namespace Cindral::Dungeon::Grids
