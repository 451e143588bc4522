/*
 * Makes the task that plays the story lines and stores those lines.
 */
#include "tasks/events/DungeonEventDialogActionDialog.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionDialog.h"
#include "tasks/events/DungeonEventDialogDescription.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionDialog::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionDialog>(this);
}

DungeonEventDialogActionDialog::DungeonEventDialogActionDialog() = default;
DungeonEventDialogActionDialog::~DungeonEventDialogActionDialog() = default;

// The lines are the only data: the level of -10000 and the FIGHT type are fixed in code and cannot
// be set by content.
void DungeonEventDialogActionDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("descriptions", descriptions);
}

} // namespace Cindral::Dungeon::Exploration
