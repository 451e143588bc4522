#pragma once

#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Adds the reset line and lowers the gauge by its whole value, read as it runs.
class TaskEventActionRewardResetAwakening : public TaskEventActionReward {
public:
    explicit TaskEventActionRewardResetAwakening(const DungeonEventDialogActionReward* reward) : TaskEventActionReward(reward) {}


    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
