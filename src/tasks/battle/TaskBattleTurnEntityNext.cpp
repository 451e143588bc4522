/*
 * Drives the battle's turns: a cycle checks for the battle's end, picks an entry, begins it and
 * runs its main task. The loop is not a loop statement: the tasks that finish an entry call
 * Restart, which starts a fresh cycle on an empty stack, so the stack does not grow from turn to
 * turn.
 */
#include "tasks/battle/TaskBattleTurnEntityNext.h"

#include "blackbox/BlackboxManager.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleCheckEnd.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteBegin.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteCurrent.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/Room.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

void TaskBattleTurnEntityNext::Restart()
{
    // A held restart is dropped, not remembered, so the holder must call Restart after its hold is
    // gone. Holds nest: two give 2, and restarts work again only at 0.
    if (holds > 0) return;
    auto next = std::make_shared<TaskBattleTurnEntityNext>();
    next->CreateBy("TaskBattleTurnEntityNext::Restart");
    Blackbox::BlackboxManager::StartCleanTask(std::move(next));
}

bool TaskBattleTurnEntityNext::CanRun(const char* task)
{
    // The room is tested before its layout is read through it, and the first gap found is the one
    // logged.
    const char* missing = !BattleManager::turnManager      ? "no turn manager"
                          : !BattleManager::room             ? "no battle room"
                          : !BattleManager::room->roomTemplate ? "the battle room has no layout"
                                                               : nullptr;
    if (!missing) return true;
    Brasswick::Engine::Log::Error(std::string("[") + task + "] " + missing + ": the turn loop stops");
    return false;
}

Brasswick::Engine::Routine TaskBattleTurnEntityNext::Execute()
{
    if (!CanRun("TaskBattleTurnEntityNext")) co_return;
    co_yield Task::Execute(
        std::make_shared<TaskBattleCheckEnd>([this](bool isEnd) { return OnCheckEnded(isEnd); }));
}

Brasswick::Engine::Routine TaskBattleTurnEntityNext::OnCheckEnded(bool isEnd)
{
    // No restart follows, so the loop stops here when the battle has ended.
    if (isEnd) co_return;
    TurnManager* turnManager = BattleManager::turnManager;
    if (!turnManager) {
        // Called only for its error log; the result does not matter, as the cycle stops anyway.
        CanRun("TaskBattleTurnEntityNext");
        co_return;
    }
    // An override counts for this cycle only, since Restart creates the next one without it.
    std::shared_ptr<ITurnEntity> entry = overrideEntity ? overrideEntity : turnManager->GetNextTurnEntity();
    co_yield Task::Execute(std::make_shared<TaskBattleTurnEntityExecuteBegin>(std::move(entry)));
    co_yield Task::Execute(std::make_shared<TaskBattleTurnEntityExecuteCurrent>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
