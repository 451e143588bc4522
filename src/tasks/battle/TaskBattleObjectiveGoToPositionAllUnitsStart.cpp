/*
 * Queues one grid node refresh action for each area trigger of the objective, then finishes
 * without yielding for any of them.
 */
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsStart.h"

#include "actions/ActionIAreaTriggerRefreshGridNode.h"
#include "entities/IAreaTrigger.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionAllUnitsStart::TaskBattleObjectiveGoToPositionAllUnitsStart(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionAllUnitsStart::Execute()
{
    if (!objective) co_return;
    // This takes the full trigger list, reached or not. Null entries are skipped, so three entries
    // with one null give two actions.
    for (Entities::IAreaTrigger* trigger : objective->GetAreaTriggers()) {
        if (trigger) AddAction(std::make_shared<Cindral::Dungeon::Actions::ActionIAreaTriggerRefreshGridNode>(trigger));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
