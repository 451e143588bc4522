/*
 * Searches the battle record's list from the front and erases at most one entry for the canticle.
 */
#include "gameeffects/GameEffectBattleCanticleRemove.h"

#include "hub/Canticle.h"
#include "tasks/exploration/BattleData.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBattleCanticleRemove::GameEffectBattleCanticleRemove(std::shared_ptr<Exploration::BattleData> item,
                                                               std::shared_ptr<Hub::Canticle> canticle)
    : GameEffectItem(std::move(item)), canticle(std::move(canticle))
{
}

void GameEffectBattleCanticleRemove::Apply()
{
    auto& canticles = Require(item, "battle record").canticles;
    // Matches by pointer, not by content. With A, B, A listed, removing A leaves B, A; a second
    // Apply leaves B.
    const auto found = std::find(canticles.begin(), canticles.end(), canticle);
    if (found != canticles.end()) canticles.erase(found);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
