#pragma once

#include "tasks/events/DungeonEventDialogActionDoor.h"
#include "tasks/events/TaskEventActionTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Walks the squad through the door the event stands on: used from its first room it leads to
// its second, otherwise back to the current room; then the rest is refreshed. Not a door:
// nothing. A door whose two rooms no road joins is refused (an error naming the event) and the
// exploration rests again without moving.
class TaskEventActionDoor : public TaskEventActionTrigger<DungeonEventDialogActionDoor> {
public:
    using TaskEventActionTrigger::TaskEventActionTrigger;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
