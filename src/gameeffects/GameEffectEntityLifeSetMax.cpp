/*
 * Passes a pool type and its new maximum to an EntityLife when applied.
 */
#include "gameeffects/GameEffectEntityLifeSetMax.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEntityLifeSetMax::GameEffectEntityLifeSetMax(Entities::EntityLife* item, Entities::EntityLife::TYPE type,
                                                       int max)
    : GameEffectItem(item), type(type), max(max)
{
}

void GameEffectEntityLifeSetMax::Apply()
{
    // Replaces the old maximum instead of adding to it; cutting the current value is left to
    // SetMax.
    Require(item, "life").SetMax(type, max);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
