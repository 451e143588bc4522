/*
 * Stores a flag at construction and writes it to the battle record when applied; until then the
 * record is unchanged.
 */
#include "gameeffects/GameEffectBattleCanticleChooseSet.h"

#include "tasks/exploration/BattleData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBattleCanticleChooseSet::GameEffectBattleCanticleChooseSet(std::shared_ptr<Exploration::BattleData> item,
                                                                     bool canticleChoose)
    : GameEffectItem(std::move(item)), canticleChoose(canticleChoose)
{
}

void GameEffectBattleCanticleChooseSet::Apply()
{
    // A plain overwrite: of several such effects, the last one applied decides.
    Require(item, "battle record").canticleChoose = canticleChoose;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
