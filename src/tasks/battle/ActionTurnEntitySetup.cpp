/*
 * Passes a list of units to one set-up effect on the turn manager, with the redraw step inherited.
 */
#include "tasks/battle/ActionTurnEntitySetup.h"

#include "gameeffects/GameEffectTurnEntitySetup.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace Effects = Blackbox::GameEffects;

// The list is moved in, but its units are raw pointers that must still exist when the effects are
// applied.
ActionTurnEntitySetup::ActionTurnEntitySetup(TurnManager* turnManager, std::vector<Entities::INodeControllable*> nodeControllables)
    : ActionTurnEntity(turnManager, "ActionTurnEntitySetup"),
      nodeControllables(std::move(nodeControllables))
{
}

void ActionTurnEntitySetup::ManageTurnEntityGameEffects()
{
    Apply(std::make_shared<Effects::GameEffectTurnEntitySetup>(item, nodeControllables));
}

} // namespace Cindral::Dungeon::Battle::Actions
