/*
 * Passes `value` to the entry's IsDelayed, which acts as the setter when given an argument; the
 * delay index is not touched.
 */
#include "gameeffects/GameEffectTurnEntitySetDelay.h"

#include "tasks/battle/ITurnEntity.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntitySetDelay::GameEffectTurnEntitySetDelay(std::shared_ptr<Battle::ITurnEntity> item, bool value)
    : GameEffectItem(std::move(item)), value(value)
{
}

void GameEffectTurnEntitySetDelay::Apply()
{
    Require(item, "turn entry").IsDelayed(value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
