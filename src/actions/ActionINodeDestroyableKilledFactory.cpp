/*
 * Returns null without a unit, the unit's own death when it hands one out, and otherwise a newly
 * made base death.
 */
#include "actions/ActionINodeDestroyableKilledFactory.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Actions {

std::shared_ptr<ActionINodeDestroyableKilled> ActionINodeDestroyableKilledFactory::GetTypedAction()
{
    if (!item) return nullptr;
    if (auto own = item->GetActionKill()) return own;
    return std::make_shared<ActionINodeDestroyableKilled>(item);
}

} // namespace Cindral::Dungeon::Actions
