/*
 * Makes a new TaskEventActionCancel at each request, passing it this action as a plain pointer;
 * nothing is stored, as the action has no fields.
 */
#include "tasks/events/DungeonEventDialogActionCancel.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionCancel.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionCancel::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionCancel>(this);
}

void DungeonEventDialogActionCancel::Serialize(Brasswick::Engine::Archive& /*archive*/)
{
}

} // namespace Cindral::Dungeon::Exploration
