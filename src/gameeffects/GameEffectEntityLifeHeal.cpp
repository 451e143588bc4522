/*
 * Adds a heal to the chosen pool of an EntityLife when applied.
 */
#include "gameeffects/GameEffectEntityLifeHeal.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEntityLifeHeal::GameEffectEntityLifeHeal(Entities::EntityLife* item, Entities::EntityLife::TYPE type,
                                                   int heal)
    : GameEffectItem(item), type(type), heal(heal)
{
}

void GameEffectEntityLifeHeal::Apply()
{
    // The amount goes on unchanged, with no check of its sign; Add keeps the pool within its
    // maximum.
    Require(item, "life").Add(type, heal);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
