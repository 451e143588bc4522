/*
 * Sets isCompleted in the objective's record and leaves isStarted alone; the shared pointer keeps
 * the objective alive until the effect is applied.
 */
#include "gameeffects/GameEffectObjectiveComplete.h"

#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectObjectiveComplete::GameEffectObjectiveComplete(std::shared_ptr<Hub::ObjectiveBattle> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectObjectiveComplete::Apply()
{
    Require(item, "objective").Data()->isCompleted = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
