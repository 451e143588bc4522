/*
 * Ends the unit's turn through a single game effect applied to it; without a unit nothing is
 * applied.
 */
#include "actions/ActionINodeControllableTurnEnd.h"

#include "gameeffects/GameEffectINodeControllableTurnEnd.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableTurnEnd::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeControllableTurnEnd>(item));
}

} // namespace Cindral::Dungeon::Actions
