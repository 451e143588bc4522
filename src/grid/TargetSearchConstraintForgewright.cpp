/*
 * Leaves the whole decision, a null candidate included, to the shared node helper IsForgewright.
 */
#include "grid/TargetSearchConstraintForgewright.h"

#include "entities/NodeUtils.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintForgewright::IsValid(Entities::INode* node) const
{
    return Entities::INodeExtensions::IsForgewright(node);
}

} // namespace Cindral::Dungeon::Grids
