/*
 * Turns an interactive object off through one game effect; ActionINodeInteractiveEnable is its
 * mirror, and neither looks at the object's present state first.
 */
#include "actions/ActionINodeInteractiveDisable.h"

#include "gameeffects/GameEffectINodeInteractiveDisable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeInteractiveDisable::ActionINodeInteractiveDisable(Entities::INodeInteractive* item) : ActionItem(item) {}

void ActionINodeInteractiveDisable::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeInteractiveDisable>(item));
}

} // namespace Cindral::Dungeon::Actions
