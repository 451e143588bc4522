#pragma once

#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Adds the initiative line and stores who strikes first in the next battle: 1 the enemy,
// -1 the player's side.
class TaskEventActionRewardVexilInitiative : public TaskEventActionReward {
public:
    TaskEventActionRewardVexilInitiative(const DungeonEventDialogActionReward* reward, int value)
        : TaskEventActionReward(reward), value(value)
    {
    }

    int value;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
