#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangePosition.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Sets where the squad starts the chain's next battle and adds the position line.
class TaskEventActionRewardDlcSchismarChangePosition : public TaskEventActionReward {
public:
    explicit TaskEventActionRewardDlcSchismarChangePosition(const DungeonEventDialogActionRewardDlcSchismarChangePosition* reward)
        : TaskEventActionReward(reward), reward(reward)
    {
    }

    const DungeonEventDialogActionRewardDlcSchismarChangePosition* reward;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
