/*
 * Records the task's name through StandInCalls and finishes in the same run; the objective is
 * stored for GetObjective but not read here, and no action is queued.
 */
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsLoad.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionAllUnitsLoad::TaskBattleObjectiveGoToPositionAllUnitsLoad(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionAllUnitsLoad::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveGoToPositionAllUnitsLoad");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
