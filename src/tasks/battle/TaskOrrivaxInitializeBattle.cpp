/*
 * Runs its stages in a fixed order: lifts, pickups, refill, end tasks of the turn entries, restart
 * of the turn loop. The longer stages are tasks of their own, yielded to one by one.
 */
#include "tasks/battle/TaskOrrivaxInitializeBattle.h"

#include "entities/INodeTacticalPointCollectable.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "tasks/battle/ActionTurnEntityExecute.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleRefillTacticalPoint.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskOrrivaxInitializeBattle::Execute()
{
    auto update = std::make_shared<TaskOrrivaxUpdateBattlefield>(false);
    co_yield Task::Execute(update);

    for (Entities::INodeTacticalPointCollectable* pickup :
         Config::SearchINodeTacticalPointCollectableFactory::GetAllDeactiveProps()) {
        if (pickup) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeTacticalPointCollectableActive>(pickup, true));
    }
    auto refill = std::make_shared<TaskBattleRefillTacticalPoint>(false);
    co_yield Task::Execute(refill);

    if (!TaskBattleTurnEntityNext::CanRun("TaskOrrivaxInitializeBattle")) co_return;
    {
        // The hold lasts as long as this block, so it is released before the single Restart()
        // below.
        const TaskBattleTurnEntityNext::RestartHold hold;
        // A copy: an end task may take its own entry out of the order.
        const TurnManager::TurnEntities entries = BattleManager::turnManager->GetTurnEntities();
        for (const std::shared_ptr<ITurnEntity>& entry : entries) {
            // The end-of-turn entry is skipped too. With A played, B and C waiting and the end
            // entry last, B and C are closed and the end entry stays unplayed for the restarted
            // loop.
            if (!entry || entry->IsExecuted() || dynamic_cast<const TurnEntityEndTurn*>(entry.get())) continue;
            if (std::shared_ptr<Blackbox::Tasks::ITask> end = entry->GetTaskEnd()) co_yield Task::Execute(end);
            // Fetched again after each end task, as the manager may be gone once control returns;
            // the task then stops without a restart.
            TurnManager* turns = BattleManager::turnManager;
            if (!turns) co_return;
            AddAction(std::make_shared<Actions::ActionTurnEntityExecute>(turns, entry));
        }
    }
    TaskBattleTurnEntityNext::Restart();
    // Off the stack now: wait rather than end, so the new loop's top is not taken for this task.
    co_yield nullptr;
}

} // namespace Cindral::Dungeon::Battle::Tasks
