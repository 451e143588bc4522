/*
 * Makes the task that switches dialogs and stores the id of the target page.
 */
#include "tasks/events/DungeonEventDialogActionChangeDialog.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionChangeDialog.h"
#include <string>

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionChangeDialog::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionChangeDialog>(this);
}

void DungeonEventDialogActionChangeDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("id", id);
    // Only the range START to H is checked; whether the event really has a page with that id is
    // not known here.
    if (archive.IsReading() && !DungeonEventDialog::IsValid(id)) {
        archive.Fail("unknown dialog id " + std::to_string(static_cast<int>(id)));
    }
}

} // namespace Cindral::Dungeon::Exploration
