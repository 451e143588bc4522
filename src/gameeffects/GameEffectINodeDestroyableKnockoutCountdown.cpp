/*
 * Sets the countdown outright and does not subtract, so going from 3 turns to 2 takes an effect
 * made with value 2.
 */
#include "gameeffects/GameEffectINodeDestroyableKnockoutCountdown.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeDestroyableKnockoutCountdown::GameEffectINodeDestroyableKnockoutCountdown(
    Entities::INodeDestroyable* item, int value)
    : GameEffectItem(item), value(value)
{
}

void GameEffectINodeDestroyableKnockoutCountdown::Apply()
{
    Require(item, "unit").SetReviveCountdown(value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
