/*
 * Applies one game effect that gives the unit the active value stored in the action; without a
 * unit nothing is applied.
 */
#include "actions/ActionINodeControllableSetActive.h"

#include "gameeffects/GameEffectINodeControllableActiveSet.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableSetActive::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeControllableActiveSet>(item, active));
}

} // namespace Cindral::Dungeon::Actions
