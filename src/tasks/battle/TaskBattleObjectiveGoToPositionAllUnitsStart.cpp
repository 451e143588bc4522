#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsStart.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionAllUnitsStart::TaskBattleObjectiveGoToPositionAllUnitsStart(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionAllUnitsStart::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveGoToPositionAllUnitsStart");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
