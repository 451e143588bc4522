/*
 * Hands the entry to the turn manager for removal; only the manager is checked for null here, and
 * the effect still holds its share of the entry afterwards.
 */
#include "gameeffects/GameEffectTurnEntityRemove.h"

#include "tasks/battle/TurnManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntityRemove::GameEffectTurnEntityRemove(Battle::TurnManager* item,
                                                       std::shared_ptr<Battle::ITurnEntity> turnEntity)
    : GameEffectItem(item), turnEntity(std::move(turnEntity))
{
}

void GameEffectTurnEntityRemove::Apply()
{
    Require(item, "turn manager").RemoveTurnEntity(turnEntity);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
