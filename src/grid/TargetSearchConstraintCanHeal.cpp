/*
 * Admits a destroyable only when the shared health helpers report it neither dead nor at maximum
 * health.
 */
#include "grid/TargetSearchConstraintCanHeal.h"

#include "entities/INodeDestroyable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintCanHeal::IsValid(Entities::INode* node) const
{
    // The cast gives null for a null or non-destroyable node, which keeps both from the helpers.
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(node);
    return destroyable && !Config::SearchINodeDestroyableConstraints::Dead(destroyable) &&
           !Config::SearchINodeDestroyableConstraints::HasMaxHpHealth(destroyable);
}

} // namespace Cindral::Dungeon::Grids
