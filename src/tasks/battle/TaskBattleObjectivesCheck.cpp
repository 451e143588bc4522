/*
 * Moves the battle's objectives along: starts the current one if needed, and once it has
 * succeeded, completes it, runs its triggerable tasks and goes on to another check. The two flags
 * choose how much is done: showTitle adds the title, and checkObjective allows the start task and
 * the completion part. The chain ends when there is no objective or the current one has not
 * succeeded.
 */
#include "tasks/battle/TaskBattleObjectivesCheck.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "gameeffects/GameEffectObjectiveComplete.h"
#include "gameeffects/GameEffectObjectiveStart.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/battle/TaskBattleObjectivesRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleObjectivesCheck::Execute()
{
    // The local pointer keeps this objective alive across the yields below, even if the battle
    // moves on to another.
    const std::shared_ptr<Hub::ObjectiveBattle> objective = BattleManager::GetObjective();
    if (!objective) co_return;

    if (!objective->Data()->isStarted) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectObjectiveStart>(objective));
        if (showTitle) {
            if (std::shared_ptr<Blackbox::Tasks::ITask> title = objective->GetTaskShowTitle()) co_yield Task::Execute(title);
        }
        if (checkObjective) {
            if (std::shared_ptr<Blackbox::Tasks::ITask> start = objective->GetTaskStart()) co_yield Task::Execute(start);
        }
        co_yield Task::Execute(std::make_shared<TaskBattleObjectivesRefresh>());
    }

    if (!checkObjective || objective->GetState() != Hub::ObjectiveBattle::STATE::SUCCESS) co_return;

    Apply(std::make_shared<Blackbox::GameEffects::GameEffectObjectiveComplete>(objective));
    if (std::shared_ptr<Blackbox::Tasks::ITask> complete = objective->GetTaskComplete()) co_yield Task::Execute(complete);

    co_yield Task::Execute(std::make_shared<TaskBattleObjectivesRefresh>());
    // Title and completion tasks may leave steps in the timeline, so it is drained before the
    // triggerable tasks run.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    for (const std::shared_ptr<ITaskTriggerable>& triggerable : objective->GetTriggerableTasks()) {
        if (triggerable) co_yield Task::Execute(std::shared_ptr<Blackbox::Tasks::ITask>(triggerable));
    }

    // The new check fetches the objective afresh. If the first has succeeded and the second is
    // only just started and still open, the second check shows its title, starts it and stops at
    // the state test.
    auto next = std::make_shared<TaskBattleObjectivesCheck>(true);
    next->ShowTitle();
    co_yield Task::Execute(next);
}

} // namespace Cindral::Dungeon::Battle::Tasks
