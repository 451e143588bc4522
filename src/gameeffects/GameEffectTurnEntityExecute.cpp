/*
 * Calls Execute on the entry itself; shared ownership keeps the entry alive even if it has left
 * the turn list.
 */
#include "gameeffects/GameEffectTurnEntityExecute.h"

#include "tasks/battle/ITurnEntity.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntityExecute::GameEffectTurnEntityExecute(std::shared_ptr<Battle::ITurnEntity> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectTurnEntityExecute::Apply()
{
    Require(item, "turn entry").Execute();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
