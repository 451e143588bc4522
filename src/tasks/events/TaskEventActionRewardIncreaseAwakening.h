#pragma once

#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Gives the reward. Here: it notes the call ("TaskEventActionRewardIncreaseAwakening <node>", then
// " victory" when it runs after a won fight); it gives nothing.
class TaskEventActionRewardIncreaseAwakening : public TaskEventActionTrigger<DungeonEventDialogActionRewardIncreaseAwakening> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
