#include "tasks/events/DungeonEventDialogActionDoor.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionDoor::Serialize(Brasswick::Engine::Archive& /*archive*/)
{
}

} // namespace Cindral::Dungeon::Exploration
