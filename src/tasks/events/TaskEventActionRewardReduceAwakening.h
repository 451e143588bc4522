/*
 * Declares the reward task that lowers the awakening gauge by an amount fixed when the task is
 * built.
 */
#pragma once

#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Adds the awakening line and lowers the gauge.
class TaskEventActionRewardReduceAwakening : public TaskEventActionReward {
public:
    TaskEventActionRewardReduceAwakening(const DungeonEventDialogActionReward* reward, int reduction)
        : TaskEventActionReward(reward), reduction(reduction)
    {
    }

    // Goes unchanged to both the line and the lowering task, so they agree.
    int reduction;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
