#pragma once

#include "tasks/events/DungeonEventDialogActionFight.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The event's fight: the victory actions kept for the squad's return, the event panel closed,
// then the battle picked and launched (the launch restarts the task engine, so the event's
// later actions never run); with no battle to be found the event ends instead.
class TaskEventActionFight : public TaskEventActionTrigger<DungeonEventDialogActionFight> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
