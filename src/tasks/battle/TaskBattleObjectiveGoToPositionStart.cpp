/*
 * Queues one grid node refresh action for each area trigger the objective still has to reach, and
 * does nothing without an objective.
 */
#include "tasks/battle/TaskBattleObjectiveGoToPositionStart.h"

#include "actions/ActionIAreaTriggerRefreshGridNode.h"
#include "entities/IAreaTrigger.h"
#include "hub/ObjectiveGoToPosition.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionStart::TaskBattleObjectiveGoToPositionStart(std::shared_ptr<Hub::ObjectiveGoToPosition> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionStart::Execute()
{
    if (!objective) co_return;
    // The actions are added in list order and not awaited here; an empty list ends the task with
    // nothing queued.
    for (Entities::IAreaTrigger* trigger : objective->GetRemainingAreaTriggers()) {
        if (trigger) AddAction(std::make_shared<Cindral::Dungeon::Actions::ActionIAreaTriggerRefreshGridNode>(trigger));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
