#include "tasks/events/DungeonEventDialogActionFinishEventDlcSchismar.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionFinishEventDlcSchismar::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isFight", isFight);
}

} // namespace Cindral::Dungeon::Exploration
