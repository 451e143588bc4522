#pragma once

#include "tasks/events/DungeonEventDialogActionChangeDialog.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Turns the event to the dialog its action names and queues that dialog on the event screen.
// An id the event has no dialog for is a content error: the event goes back to its start
// dialog and is cancelled, so the exploration rests again.
class TaskEventActionChangeDialog : public TaskEventActionTrigger<DungeonEventDialogActionChangeDialog> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
