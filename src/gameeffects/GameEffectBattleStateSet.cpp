/*
 * Keeps a battle state from construction and writes it to the battle record when applied.
 */
#include "gameeffects/GameEffectBattleStateSet.h"

#include "tasks/exploration/BattleData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBattleStateSet::GameEffectBattleStateSet(std::shared_ptr<Exploration::BattleData> item,
                                                   Battle::BattleManager::STATE state)
    : GameEffectItem(std::move(item)), state(state)
{
}

void GameEffectBattleStateSet::Apply()
{
    // The record's previous state is neither checked nor kept; any state can follow any other.
    Require(item, "battle record").state = state;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
