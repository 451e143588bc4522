/*
 * Records one run of an interactive object through one game effect; each applied action counts
 * once, and the action itself triggers no behaviour.
 */
#include "actions/ActionINodeInteractiveExecute.h"

#include "gameeffects/GameEffectINodeInteractiveExecute.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeInteractiveExecute::ActionINodeInteractiveExecute(Entities::INodeInteractive* item) : ActionItem(item) {}

void ActionINodeInteractiveExecute::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeInteractiveExecute>(item));
}

} // namespace Cindral::Dungeon::Actions
