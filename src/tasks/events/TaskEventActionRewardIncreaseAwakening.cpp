/*
 * Runs the base reward routine, adds the awakening line, then waits for a nested task to raise the
 * gauge and compares alarm levels around it.
 */
#include "tasks/events/TaskEventActionRewardIncreaseAwakening.h"

#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakening.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardIncreaseAwakening::Execute()
{
    co_yield TaskEventActionReward::Execute();
    const auto gauge = DungeonManager::dungeonAwakeGauge;
    if (!gauge) {
        WarnMissing("TaskEventActionRewardIncreaseAwakening", "awakening gauge");
        co_return;
    }
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardAwakening>(increase, true));
    // Must be read before the raise, or there is nothing to compare with afterwards.
    const AWAKE_LEVEL before = gauge->GetCurrentAlarmLevel();
    auto raise = std::make_shared<TaskDungeonAwakeIncrease>(increase);
    co_yield Task::Execute(raise);
    // Compares levels, not gauge values, so a raise that stays within one level opens no dialog.
    if (gauge->GetCurrentAlarmLevel() != before && nodeEvent) {
        auto dialog = std::make_shared<TaskExploEventDialog>(nodeEvent, false, false, false);
        co_yield Task::Execute(dialog);
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
