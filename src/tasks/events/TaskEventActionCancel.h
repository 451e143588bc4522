#pragma once

#include "tasks/events/DungeonEventDialogActionCancel.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Leaves the event as it is (not ended, still on the map), closes its page and refreshes the
// exploration's rest.
class TaskEventActionCancel : public TaskEventActionTrigger<DungeonEventDialogActionCancel> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
