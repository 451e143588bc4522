/*
 * Takes back on one entry the marks that ActionTurnEntityExecute and ActionTurnEntityDelay set,
 * one effect for each value.
 */
#include "tasks/battle/ActionTurnEntityReset.h"

#include "gameeffects/GameEffectTurnEntitySetDelay.h"
#include "gameeffects/GameEffectTurnEntitySetDelayIndex.h"
#include "gameeffects/GameEffectTurnEntitySetExecuted.h"
#include "tasks/battle/ITurnEntity.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace Effects = Blackbox::GameEffects;

ActionTurnEntityReset::ActionTurnEntityReset(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity)
    : ActionTurnEntity(turnManager, "ActionTurnEntityReset"),
      turnEntity(std::move(turnEntity))
{
}

void ActionTurnEntityReset::ManageTurnEntityGameEffects()
{
    Apply(std::make_shared<Effects::GameEffectTurnEntitySetExecuted>(turnEntity, false));
    Apply(std::make_shared<Effects::GameEffectTurnEntitySetDelay>(turnEntity, false));
    // The rank is cleared along with the flag; otherwise an entry delayed earlier at index 2 would
    // keep that 2 while no longer delayed.
    Apply(std::make_shared<Effects::GameEffectTurnEntitySetDelayIndex>(turnEntity, 0));
}

} // namespace Cindral::Dungeon::Battle::Actions
