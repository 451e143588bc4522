/*
 * Leaves the whole decision, a null candidate included, to the shared node helper IsTroop.
 */
#include "grid/TargetSearchConstraintTroop.h"

#include "entities/NodeUtils.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintTroop::IsValid(Entities::INode* node) const
{
    return Entities::INodeExtensions::IsTroop(node);
}

} // namespace Cindral::Dungeon::Grids
