#pragma once

#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Gives or takes cognition points, held to the gauge (and, for a loss, to the points held),
// and adds the cognition line with the amount given or taken.
class TaskEventActionRewardCognitionPoint : public TaskEventActionReward {
public:
    TaskEventActionRewardCognitionPoint(const DungeonEventDialogActionReward* reward, int pointCollected, TYPE type)
        : TaskEventActionReward(reward), pointCollected(pointCollected), type(type)
    {
    }

    int pointCollected;
    TYPE type;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
