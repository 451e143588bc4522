/*
 * Passes `value` to the entry's DelayIndex as given; it is not compared with other entries' ranks,
 * and the delayed flag is not touched here.
 */
#include "gameeffects/GameEffectTurnEntitySetDelayIndex.h"

#include "tasks/battle/ITurnEntity.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectTurnEntitySetDelayIndex::GameEffectTurnEntitySetDelayIndex(std::shared_ptr<Battle::ITurnEntity> item,
                                                                     int value)
    : GameEffectItem(std::move(item)), value(value)
{
}

void GameEffectTurnEntitySetDelayIndex::Apply()
{
    Require(item, "turn entry").DelayIndex(value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
