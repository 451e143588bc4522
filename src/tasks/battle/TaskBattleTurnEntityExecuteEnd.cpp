/*
 * The normal way out of a turn: it lets the entry finish its own business, marks it executed and
 * restarts the loop. Because sub-tasks run in between, it checks twice that the loop can still
 * run, the second time just before the manager is used again.
 */
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"

#include "blackbox/ITask.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "tasks/battle/ActionTurnEntityExecute.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TurnManager.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityExecuteEnd::Execute()
{
    UI::InputEvents::Clean();
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (!TaskBattleTurnEntityNext::CanRun("TaskBattleTurnEntityExecuteEnd")) co_return;
    // Kept before the reaction pass, so the end task and the execute action concern the same entry
    // even if the current one changes meanwhile.
    const std::shared_ptr<ITurnEntity> entry = BattleManager::turnManager->GetCurrentTurnEntity();
    co_yield Task::Execute(std::make_shared<TaskBattleGlobalRefresh>(TaskBattleGlobalRefresh::STATE::AFTER_ACTION));
    if (entry) {
        // An end task that restarts the loop itself never comes back here: its stack is gone.
        if (auto end = entry->GetTaskEnd()) co_yield Task::Execute(std::move(end));
        if (!TaskBattleTurnEntityNext::CanRun("TaskBattleTurnEntityExecuteEnd")) co_return;
        // Added before the restart, so that the next cycle does not pick this entry again.
        AddAction(std::make_shared<Actions::ActionTurnEntityExecute>(BattleManager::turnManager, entry));
    }
    TaskBattleTurnEntityNext::Restart();
    co_yield nullptr;
}

} // namespace Cindral::Dungeon::Battle::Tasks
