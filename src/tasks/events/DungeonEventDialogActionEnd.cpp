/*
 * Makes the task that ends the event and stores nothing; DungeonEventDialogActionEndCinematic
 * inherits both and differs only in its type.
 */
#include "tasks/events/DungeonEventDialogActionEnd.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionEnd.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionEnd::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionEnd>(this);
}

void DungeonEventDialogActionEnd::Serialize(Brasswick::Engine::Archive& /*archive*/)
{
}

} // namespace Cindral::Dungeon::Exploration
