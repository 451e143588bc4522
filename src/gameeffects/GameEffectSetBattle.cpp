/*
 * Puts the battle record into BattleManager's static slot.
 */
#include "gameeffects/GameEffectSetBattle.h"

#include "tasks/battle/BattleManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectSetBattle::GameEffectSetBattle(std::shared_ptr<Exploration::BattleData> battleData)
    : battleData(std::move(battleData))
{
}

void GameEffectSetBattle::Apply()
{
    // No null check, because null is how the battle in progress is cleared.
    Battle::BattleManager::battleData = battleData;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
