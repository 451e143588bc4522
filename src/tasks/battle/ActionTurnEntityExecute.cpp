/*
 * Closes an entry's turn with two effects in a fixed order: the executed mark first, then the
 * execution.
 */
#include "tasks/battle/ActionTurnEntityExecute.h"

#include "gameeffects/GameEffectTurnEntityExecute.h"
#include "gameeffects/GameEffectTurnEntitySetExecuted.h"
#include "tasks/battle/ITurnEntity.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace Effects = Blackbox::GameEffects;

ActionTurnEntityExecute::ActionTurnEntityExecute(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity)
    : ActionTurnEntity(turnManager, "ActionTurnEntityExecute"),
      turnEntity(std::move(turnEntity))
{
}

void ActionTurnEntityExecute::ManageTurnEntityGameEffects()
{
    // Neither effect takes the turn manager, yet one is still required: the base class skips this
    // hook without it, and the entry is left unmarked.
    Apply(std::make_shared<Effects::GameEffectTurnEntitySetExecuted>(turnEntity, true));
    Apply(std::make_shared<Effects::GameEffectTurnEntityExecute>(turnEntity));
}

} // namespace Cindral::Dungeon::Battle::Actions
