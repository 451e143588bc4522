/*
 * Turns an interactive object back on through one game effect, whether or not it was off; no step
 * is queued to show it.
 */
#include "actions/ActionINodeInteractiveEnable.h"

#include "gameeffects/GameEffectINodeInteractiveEnable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeInteractiveEnable::ActionINodeInteractiveEnable(Entities::INodeInteractive* item) : ActionItem(item) {}

void ActionINodeInteractiveEnable::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeInteractiveEnable>(item));
}

} // namespace Cindral::Dungeon::Actions
