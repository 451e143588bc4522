/*
 * Separates plain point holders from units by two interface casts; a null node fails the first one
 * and is refused.
 */
#include "grid/TargetSearchConstraintIsArchive.h"

#include "entities/INodeControllable.h"
#include "entities/INodeTacticalPointCollectable.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintIsArchive::IsValid(Entities::INode* node) const
{
    return dynamic_cast<Entities::INodeTacticalPointCollectable*>(node) &&
           !dynamic_cast<Entities::INodeControllable*>(node);
}

} // namespace Cindral::Dungeon::Grids
