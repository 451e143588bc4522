#include "tasks/events/DungeonEventDialogActionCancel.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionCancel::Serialize(Brasswick::Engine::Archive& /*archive*/)
{
}

} // namespace Cindral::Dungeon::Exploration
