/*
 * Overwrites the countdown of a knocked-out unit with the value given at construction, using the
 * same game effect that starts it; without a unit nothing is applied.
 */
#include "actions/ActionINodeDestroyableKnockoutRefresh.h"

#include "entities/INodeDestroyable.h"
#include "gameeffects/GameEffectINodeDestroyableKnockoutCountdown.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableKnockoutRefresh::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDestroyableKnockoutCountdown>(item, countdownValue));
}

} // namespace Cindral::Dungeon::Actions
