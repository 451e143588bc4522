/*
 * Makes the task that finishes the event and stores its single flag.
 */
#include "tasks/events/DungeonEventDialogActionFinishEventDlcSchismar.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionFinishEventDlcSchismar.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionFinishEventDlcSchismar::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionFinishEventDlcSchismar>(this);
}

void DungeonEventDialogActionFinishEventDlcSchismar::Serialize(Brasswick::Engine::Archive& archive)
{
    // The flag also decides the action's type: FIGHT when true, NEUTRAL when false, so loading it
    // can change what GetActionType answers.
    archive.Field("isFight", isFight);
}

} // namespace Cindral::Dungeon::Exploration
