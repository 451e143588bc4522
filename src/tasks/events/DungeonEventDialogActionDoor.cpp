/*
 * Makes a new TaskEventActionDoor at each request, passing it this action as a plain pointer; with
 * no fields, it stores nothing.
 */
#include "tasks/events/DungeonEventDialogActionDoor.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionDoor.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionDoor::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionDoor>(this);
}

void DungeonEventDialogActionDoor::Serialize(Brasswick::Engine::Archive& /*archive*/)
{
}

} // namespace Cindral::Dungeon::Exploration
