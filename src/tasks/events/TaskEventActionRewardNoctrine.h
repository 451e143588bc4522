#pragma once

#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Gives the player hub currency and adds the currency line.
class TaskEventActionRewardNoctrine : public TaskEventActionReward {
public:
    TaskEventActionRewardNoctrine(const DungeonEventDialogActionReward* reward, int noctrineCollected)
        : TaskEventActionReward(reward), noctrineCollected(noctrineCollected)
    {
    }

    int noctrineCollected;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
