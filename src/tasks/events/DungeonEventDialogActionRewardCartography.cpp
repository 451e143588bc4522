#include "tasks/events/DungeonEventDialogActionRewardCartography.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardCartography::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "roomTileReveal", roomTileReveal, &DungeonEventDialogActionRewardCartography::IsValid);
}

} // namespace Cindral::Dungeon::Exploration
