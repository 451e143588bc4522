/*
 * Guards every turn-order action against a missing turn manager: the two final methods test the
 * item and then pass to the virtual hooks, so a derived class can use the item there without a
 * test.
 */
#include "tasks/battle/ActionTurnEntity.h"

#include "platform/core/Log.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionTurnEntity::ActionTurnEntity(TurnManager* turnManager, std::string name)
    : ActionItem(turnManager), name(std::move(name))
{
}

void ActionTurnEntity::ManageGameEffects()
{
    if (!item) {
        Brasswick::Engine::Log::Error(name + ": no turn manager in the battle, the turn order is left as it is");
        return;
    }
    ManageTurnEntityGameEffects();
}

void ActionTurnEntity::ManageSteps()
{
    // Silent here, because ManageGameEffects logs the missing manager.
    if (item) ManageTurnEntitySteps();
}

void ActionTurnEntity::ManageTurnEntitySteps()
{
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Battle::Actions
