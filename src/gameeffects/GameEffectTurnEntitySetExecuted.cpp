/*
 * Passes `value` to the entry's IsExecuted setter, so the mark can be set or cleared; it does not
 * call the entry's Execute.
 */
#include "gameeffects/GameEffectTurnEntitySetExecuted.h"

#include "tasks/battle/ITurnEntity.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntitySetExecuted::GameEffectTurnEntitySetExecuted(std::shared_ptr<Battle::ITurnEntity> item, bool value)
    : GameEffectItem(std::move(item)), value(value)
{
}

void GameEffectTurnEntitySetExecuted::Apply()
{
    Require(item, "turn entry").IsExecuted(value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
