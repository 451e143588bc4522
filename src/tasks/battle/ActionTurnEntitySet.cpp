/*
 * Hands the chosen entry to the turn manager through one effect; the manager test and the redraw
 * step come from ActionTurnEntity.
 */
#include "tasks/battle/ActionTurnEntitySet.h"

#include "gameeffects/GameEffectTurnEntitySet.h"
#include "tasks/battle/ITurnEntity.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace Effects = Blackbox::GameEffects;

ActionTurnEntitySet::ActionTurnEntitySet(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity)
    : ActionTurnEntity(turnManager, "ActionTurnEntitySet"),
      turnEntity(std::move(turnEntity))
{
}

void ActionTurnEntitySet::ManageTurnEntityGameEffects()
{
    // Makes no search of the order first: the entry goes to the effect as given.
    Apply(std::make_shared<Effects::GameEffectTurnEntitySet>(item, turnEntity));
}

} // namespace Cindral::Dungeon::Battle::Actions
