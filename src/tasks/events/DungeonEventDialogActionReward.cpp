#include "tasks/events/DungeonEventDialogActionReward.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionReward::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("multiplier", multiplier);
}

} // namespace Cindral::Dungeon::Exploration
