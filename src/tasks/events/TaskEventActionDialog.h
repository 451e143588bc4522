#pragma once

#include "tasks/events/DungeonEventDialogActionDialog.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Plays the action's story lines, every line whether or not a character speaks it, and waits
// until the player has read them (the timeline is empty) before the next action starts.
class TaskEventActionDialog : public TaskEventActionTrigger<DungeonEventDialogActionDialog> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
