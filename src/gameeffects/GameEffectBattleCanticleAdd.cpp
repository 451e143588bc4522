/*
 * Appends a canticle to the battle record's list when applied, so the list keeps the order in
 * which the effects ran.
 */
#include "gameeffects/GameEffectBattleCanticleAdd.h"

#include "hub/Canticle.h"
#include "tasks/exploration/BattleData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBattleCanticleAdd::GameEffectBattleCanticleAdd(std::shared_ptr<Exploration::BattleData> item,
                                                         std::shared_ptr<Hub::Canticle> canticle)
    : GameEffectItem(std::move(item)), canticle(std::move(canticle))
{
}

void GameEffectBattleCanticleAdd::Apply()
{
    // Copied, not moved, so a second Apply lists the same canticle again.
    Require(item, "battle record").canticles.push_back(canticle);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
