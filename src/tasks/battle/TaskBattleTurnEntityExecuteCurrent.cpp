/*
 * Looks up the current entry in the turn manager and runs its main task, so it plays whatever was
 * last made current and needs no entry handed to it.
 */
#include "tasks/battle/TaskBattleTurnEntityExecuteCurrent.h"

#include "blackbox/ITask.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TurnManager.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityExecuteCurrent::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (!TaskBattleTurnEntityNext::CanRun("TaskBattleTurnEntityExecuteCurrent")) co_return;
    const std::shared_ptr<ITurnEntity> entry = BattleManager::turnManager->GetCurrentTurnEntity();
    std::shared_ptr<Blackbox::Tasks::ITask> task = entry ? entry->GetTask() : nullptr;
    if (!task) task = std::make_shared<TaskBattleTurnEntityExecuteEnd>();
    co_yield Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::Battle::Tasks
