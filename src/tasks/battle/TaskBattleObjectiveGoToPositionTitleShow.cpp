#include "tasks/battle/TaskBattleObjectiveGoToPositionTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPosition.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionTitleShow::TaskBattleObjectiveGoToPositionTitleShow(std::shared_ptr<Hub::ObjectiveGoToPosition> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionTitleShow::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveGoToPositionTitleShow");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
