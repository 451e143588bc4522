#pragma once

#include "tasks/events/DungeonEventDialogActionEnd.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Ends the event (also after a cinematic): the event end runs, with the mission end check.
class TaskEventActionEnd : public TaskEventActionTrigger<DungeonEventDialogActionEnd> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
