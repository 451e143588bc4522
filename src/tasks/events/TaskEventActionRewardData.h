#pragma once

#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Gives the reward. Here: it notes the call ("TaskEventActionRewardData <node>", then
// " victory" when it runs after a won fight); it gives nothing.
class TaskEventActionRewardData : public TaskEventActionTrigger<DungeonEventDialogActionRewardData> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
