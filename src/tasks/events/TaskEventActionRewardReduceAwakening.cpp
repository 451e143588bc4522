/*
 * Runs the base reward routine, adds the awakening line, then waits for a nested task to lower the
 * gauge.
 */
#include "tasks/events/TaskEventActionRewardReduceAwakening.h"

#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDungeonAwakeDecrease.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakening.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardReduceAwakening::Execute()
{
    co_yield TaskEventActionReward::Execute();
    if (!DungeonManager::dungeonAwakeGauge) {
        WarnMissing("TaskEventActionRewardReduceAwakening", "awakening gauge");
        // Ends before the line is added, so no reduction is shown when there is no gauge to lower.
        co_return;
    }
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardAwakening>(reduction, false));
    auto lower = std::make_shared<TaskDungeonAwakeDecrease>(reduction);
    co_yield Task::Execute(lower);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
