/*
 * Sets isStarted in the objective's record without looking at isCompleted; the effect shares
 * ownership of the objective until it is applied.
 */
#include "gameeffects/GameEffectObjectiveStart.h"

#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectObjectiveStart::GameEffectObjectiveStart(std::shared_ptr<Hub::ObjectiveBattle> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectObjectiveStart::Apply()
{
    Require(item, "objective").Data()->isStarted = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
