#include "tasks/battle/TaskBattleObjectiveGoToPositionStart.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPosition.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveGoToPositionStart::TaskBattleObjectiveGoToPositionStart(std::shared_ptr<Hub::ObjectiveGoToPosition> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveGoToPositionStart::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveGoToPositionStart");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
