/*
 * Queues one grid node refresh action for each area trigger the objective still has to reach, and
 * does nothing without an objective.
 */
#include "tasks/battle/TaskBattleObjectiveGoToPositionLoad.h"

#include "actions/ActionIAreaTriggerRefreshGridNode.h"
#include "entities/IAreaTrigger.h"
#include "hub/ObjectiveGoToPosition.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionLoad::TaskBattleObjectiveGoToPositionLoad(std::shared_ptr<Hub::ObjectiveGoToPosition> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionLoad::Execute()
{
    if (!objective) co_return;
    // Triggers already reached are not in this list, so their cells are left as they are after a
    // load.
    for (Entities::IAreaTrigger* trigger : objective->GetRemainingAreaTriggers()) {
        if (trigger) AddAction(std::make_shared<Cindral::Dungeon::Actions::ActionIAreaTriggerRefreshGridNode>(trigger));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
