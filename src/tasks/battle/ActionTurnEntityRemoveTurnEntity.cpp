/*
 * Removes a single entry that the caller already holds, whereas ActionTurnEntityRemove looks
 * entries up by unit.
 */
#include "tasks/battle/ActionTurnEntityRemoveTurnEntity.h"

#include "gameeffects/GameEffectTurnEntityRemove.h"
#include "tasks/battle/ITurnEntity.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace Effects = Blackbox::GameEffects;

ActionTurnEntityRemoveTurnEntity::ActionTurnEntityRemoveTurnEntity(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity)
    : ActionTurnEntity(turnManager, "ActionTurnEntityRemoveTurnEntity"),
      turnEntity(std::move(turnEntity))
{
}

void ActionTurnEntityRemoveTurnEntity::ManageTurnEntityGameEffects()
{
    // The effect needs both the manager that lists the entry and the entry; the base class has
    // already tested the manager.
    Apply(std::make_shared<Effects::GameEffectTurnEntityRemove>(item, turnEntity));
}

} // namespace Cindral::Dungeon::Battle::Actions
