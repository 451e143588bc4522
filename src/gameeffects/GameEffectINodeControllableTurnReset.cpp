/*
 * Undoes GameEffectINodeControllableTurnEnd and resets the actions in one effect. The unit is
 * checked once before both calls, so a null one changes nothing.
 */
#include "gameeffects/GameEffectINodeControllableTurnReset.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableTurnReset::GameEffectINodeControllableTurnReset(Entities::INodeControllable* item)
    : GameEffectItem(item)
{
}

void GameEffectINodeControllableTurnReset::Apply()
{
    Entities::INodeControllable& unit = Require(item, "unit");
    unit.SetEndedTurn(false);
    unit.ResetAction();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
