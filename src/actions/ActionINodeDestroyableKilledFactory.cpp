#include "actions/ActionINodeDestroyableKilledFactory.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Actions {

std::shared_ptr<ActionINodeDestroyableKilled> ActionINodeDestroyableKilledFactory::GetTypedAction()
{
    if (!node) return nullptr;
    if (auto own = node->GetActionKill()) return own;
    return std::make_shared<ActionINodeDestroyableKilled>(node);
}

} // namespace Cindral::Dungeon::Actions
