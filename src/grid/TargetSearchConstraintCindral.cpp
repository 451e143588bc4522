/*
 * Leaves the whole decision, a null candidate included, to the shared node helper.
 */
#include "grid/TargetSearchConstraintCindral.h"

#include "entities/NodeUtils.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintCindral::IsValid(Entities::INode* node) const
{
    return Entities::INodeExtensions::IsCindral(node);
}

} // namespace Cindral::Dungeon::Grids
