#include "tasks/events/DungeonEventDialogActionDialog.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEventDialogDescription.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionDialog::DungeonEventDialogActionDialog() = default;
DungeonEventDialogActionDialog::~DungeonEventDialogActionDialog() = default;

void DungeonEventDialogActionDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("descriptions", descriptions);
}

} // namespace Cindral::Dungeon::Exploration
