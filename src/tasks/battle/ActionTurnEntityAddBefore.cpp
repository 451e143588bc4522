/*
 * Inserts one given entry before a given anchor through a single effect; the redraw step is
 * inherited from ActionTurnEntity.
 */
#include "tasks/battle/ActionTurnEntityAddBefore.h"

#include "gameeffects/GameEffectTurnEntityAddBefore.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnManager.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionTurnEntityAddBefore::ActionTurnEntityAddBefore(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity,
                                                     std::shared_ptr<ITurnEntity> anchor)
    : ActionTurnEntity(turnManager, "ActionTurnEntityAddBefore"),
      turnEntity(std::move(turnEntity)),
      anchor(std::move(anchor))
{
}

void ActionTurnEntityAddBefore::ManageTurnEntityGameEffects()
{
    // The item is not null here, since the base class tests it before calling this hook.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectTurnEntityAddBefore>(item, turnEntity, anchor));
}

} // namespace Cindral::Dungeon::Battle::Actions
