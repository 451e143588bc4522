#include "tasks/battle/TaskBattleObjectiveGoToPositionLoad.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPosition.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionLoad::TaskBattleObjectiveGoToPositionLoad(std::shared_ptr<Hub::ObjectiveGoToPosition> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionLoad::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveGoToPositionLoad");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
