/*
 * Makes the same ResetAction call as GameEffectINodeControllableTurnReset, but does not itself set
 * the ended-turn state.
 */
#include "gameeffects/GameEffectINodeControllableActionReset.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableActionReset::GameEffectINodeControllableActionReset(Entities::INodeControllable* item)
    : GameEffectItem(item)
{
}

void GameEffectINodeControllableActionReset::Apply()
{
    Require(item, "unit").ResetAction();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
