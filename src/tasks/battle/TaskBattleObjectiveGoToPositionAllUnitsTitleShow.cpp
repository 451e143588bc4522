#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionAllUnitsTitleShow::TaskBattleObjectiveGoToPositionAllUnitsTitleShow(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionAllUnitsTitleShow::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveGoToPositionAllUnitsTitleShow");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
