#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include "tasks/events/DungeonEventDialogActionRewardKillTarget.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Lists the reward's targets for the player to kill (each once) and adds the target line
// counting every GUID given, listed before or not; no line for an empty list.
class TaskEventActionRewardKillTarget : public TaskEventActionReward {
public:
    explicit TaskEventActionRewardKillTarget(const DungeonEventDialogActionRewardKillTarget* reward)
        : TaskEventActionReward(reward), reward(reward)
    {
    }

    const DungeonEventDialogActionRewardKillTarget* reward;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
