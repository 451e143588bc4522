/*
 * Returns null without a unit, the unit's own disintegration when it hands one out, and otherwise
 * a newly made base action on that unit.
 */
#include "actions/ActionINodeDestroyableDisintegrateFactory.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Actions {

std::shared_ptr<ActionINodeDestroyableDisintegrate> ActionINodeDestroyableDisintegrateFactory::GetTypedAction()
{
    if (!item) return nullptr;
    if (auto own = item->GetActionDisintegrate()) return own;
    return std::make_shared<ActionINodeDestroyableDisintegrate>(item);
}

} // namespace Cindral::Dungeon::Actions
