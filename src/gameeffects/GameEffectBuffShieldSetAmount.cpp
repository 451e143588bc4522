/*
 * Holds a shield and an amount from construction on, and overwrites the shield's stored amount
 * when applied.
 */
#include "gameeffects/GameEffectBuffShieldSetAmount.h"

#include "data/BuffShield.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBuffShieldSetAmount::GameEffectBuffShieldSetAmount(std::shared_ptr<Data::BuffShield> item, int shieldAmount)
    : GameEffectItem(std::move(item)),
      shieldAmount(shieldAmount)
{
}

void GameEffectBuffShieldSetAmount::Apply()
{
    // Replaces rather than adds: 30 stores 30, -5 stores 0. No upper limit is applied here.
    Require(item, "shield").shieldAmount = std::max(shieldAmount, 0);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
