#include "tasks/events/DungeonEventDialogActionChangeDialog.h"

#include "platform/serialization/Archive.h"
#include <string>

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionChangeDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("id", id);
    if (archive.IsReading() && !DungeonEventDialog::IsValid(id)) {
        archive.Fail("unknown dialog id " + std::to_string(static_cast<int>(id)));
    }
}

} // namespace Cindral::Dungeon::Exploration
