/*
 * Records the task's name through StandInCalls and finishes in the same run, with no step, action
 * or child task queued and the objective left unread.
 */
#include "tasks/battle/TaskBattleObjectiveDefaultTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveBattle.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveDefaultTitleShow::TaskBattleObjectiveDefaultTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveDefaultTitleShow::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveDefaultTitleShow");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
