/*
 * Marks the turn as ended and does nothing to the action count;
 * GameEffectINodeControllableTurnReset later clears the mark.
 */
#include "gameeffects/GameEffectINodeControllableTurnEnd.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableTurnEnd::GameEffectINodeControllableTurnEnd(Entities::INodeControllable* item)
    : GameEffectItem(item)
{
}

void GameEffectINodeControllableTurnEnd::Apply()
{
    Require(item, "unit").SetEndedTurn(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
