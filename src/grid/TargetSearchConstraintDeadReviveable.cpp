/*
 * Admits a destroyable only when the shared helpers report it both dead and revivable.
 */
#include "grid/TargetSearchConstraintDeadReviveable.h"

#include "entities/INodeDestroyable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintDeadReviveable::IsValid(Entities::INode* node) const
{
    // A null node or one of another kind casts to null and fails before either helper runs.
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(node);
    return destroyable && Config::SearchINodeDestroyableConstraints::Dead(destroyable) &&
           Config::SearchINodeDestroyableConstraints::Revivable(destroyable);
}

} // namespace Cindral::Dungeon::Grids
