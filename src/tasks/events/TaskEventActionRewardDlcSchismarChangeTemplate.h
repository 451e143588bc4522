#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangeTemplate.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Sets the room layout of the chain's next battle and adds the objective line.
class TaskEventActionRewardDlcSchismarChangeTemplate : public TaskEventActionReward {
public:
    explicit TaskEventActionRewardDlcSchismarChangeTemplate(const DungeonEventDialogActionRewardDlcSchismarChangeTemplate* reward)
        : TaskEventActionReward(reward), reward(reward)
    {
    }

    const DungeonEventDialogActionRewardDlcSchismarChangeTemplate* reward;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
