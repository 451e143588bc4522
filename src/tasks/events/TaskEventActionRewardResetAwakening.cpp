/*
 * Runs the base reward routine, adds the reset line, then waits for the ordinary lowering task to
 * take off the gauge's current value.
 */
#include "tasks/events/TaskEventActionRewardResetAwakening.h"

#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDungeonAwakeDecrease.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakeningReset.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardResetAwakening::Execute()
{
    co_yield TaskEventActionReward::Execute();
    const auto gauge = DungeonManager::dungeonAwakeGauge;
    if (!gauge) {
        WarnMissing("TaskEventActionRewardResetAwakening", "awakening gauge");
        co_return;
    }
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardAwakeningReset>());
    // Read after the base routine has finished, not at construction: a gauge standing at 7 by then
    // is lowered by 7.
    auto lower = std::make_shared<TaskDungeonAwakeDecrease>(gauge->GetAwakeValue());
    co_yield Task::Execute(lower);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
