#include "tasks/events/DungeonEventDialogActionEnd.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionEnd::Serialize(Brasswick::Engine::Archive& /*archive*/)
{
}

} // namespace Cindral::Dungeon::Exploration
