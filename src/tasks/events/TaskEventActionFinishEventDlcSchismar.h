#pragma once

#include "tasks/events/DungeonEventDialogActionFinishEventDlcSchismar.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Ends an event of the second content pack's mission chain, then, after a short pause, moves
// the chain on to its next step.
class TaskEventActionFinishEventDlcSchismar : public TaskEventActionTrigger<DungeonEventDialogActionFinishEventDlcSchismar> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
