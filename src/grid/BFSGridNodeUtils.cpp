/*
 * Flood predicate that reports true for cells to reject, null included.
 */
#include "grid/BFSGridNodeUtils.h"

#include "grid/GridNode.h"

namespace Cindral::Dungeon::Grids {

bool BFSGridNodeUtils::ConstraintWalkable(GridNode* gridNode)
{
    return !gridNode || !gridNode->Walkable();
}

} // namespace Cindral::Dungeon::Grids
