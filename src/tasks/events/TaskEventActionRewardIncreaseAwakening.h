#pragma once

#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Raises the awakening gauge and adds its line; when that crosses an alarm level, the event
// screen comes back after the level popup (its lines kept).
class TaskEventActionRewardIncreaseAwakening : public TaskEventActionReward {
public:
    TaskEventActionRewardIncreaseAwakening(const DungeonEventDialogActionReward* reward, int increase)
        : TaskEventActionReward(reward), increase(increase)
    {
    }

    int increase;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
