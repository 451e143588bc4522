/*
 * Brings a turn entry into play. TaskBattleTurnEntityNext yields it just before the task that runs
 * the current entry, so the entry has to be set here for that task to find it.
 */
#include "tasks/battle/TaskBattleTurnEntityExecuteBegin.h"

#include "blackbox/ITask.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "tasks/battle/ActionTurnEntitySet.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityExecuteBegin::Execute()
{
    UI::InputEvents::Clean();
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // Returning here does not stop the cycle by itself; the task that runs next makes the same
    // check and stops too.
    if (!TaskBattleTurnEntityNext::CanRun("TaskBattleTurnEntityExecuteBegin")) co_return;
    co_yield Task::Execute(std::make_shared<TaskBattleGlobalRefresh>(TaskBattleGlobalRefresh::STATE::AFTER_ACTION));
    // Set before the entry's own begin task, and after the reaction pass. A null entry is passed
    // on as well; only the begin task needs a real one.
    AddAction(std::make_shared<Actions::ActionTurnEntitySet>(BattleManager::turnManager, item));
    if (!item) co_return;
    if (auto begin = item->GetTaskBegin()) co_yield Task::Execute(std::move(begin));
}

} // namespace Cindral::Dungeon::Battle::Tasks
