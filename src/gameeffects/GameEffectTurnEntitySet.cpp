/*
 * Hands the entry to the turn manager as the current one.
 */
#include "gameeffects/GameEffectTurnEntitySet.h"

#include "tasks/battle/TurnManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntitySet::GameEffectTurnEntitySet(Battle::TurnManager* item,
                                                 std::shared_ptr<Battle::ITurnEntity> turnEntity)
    : GameEffectItem(item), turnEntity(std::move(turnEntity))
{
}

void GameEffectTurnEntitySet::Apply()
{
    // Only the manager is checked: a null entry is a valid request, meaning that no entry is
    // current.
    Require(item, "turn manager").SetTurnEntity(turnEntity);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
