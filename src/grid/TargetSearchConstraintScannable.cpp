/*
 * Admits a destroyable that the scan helper does not report as scanned; null and other kinds fail
 * the cast first.
 */
#include "grid/TargetSearchConstraintScannable.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintScannable::IsValid(Entities::INode* node) const
{
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(node);
    return destroyable && !Entities::INodeDestroyableExtensions::IsScanned(destroyable);
}

} // namespace Cindral::Dungeon::Grids
