/*
 * Advances an interactive object's full-turn count, filtered by the object's own interval.
 */
#include "actions/ActionINodeInteractiveIncreaseFullTurn.h"

#include "entities/INodeInteractive.h"
#include "gameeffects/GameEffectINodeInteractiveIncreaseFullTurn.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeInteractiveIncreaseFullTurn::ActionINodeInteractiveIncreaseFullTurn(Entities::INodeInteractive* item)
    : ActionItem(item)
{
}

void ActionINodeInteractiveIncreaseFullTurn::ManageGameEffects()
{
    // An interval of 3 is counted; 0 or a negative one means no automatic run, so nothing is
    // applied.
    if (!item || item->GetAutoExecuteEveryXTurn() <= 0) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeInteractiveIncreaseFullTurn>(item));
}

} // namespace Cindral::Dungeon::Actions
