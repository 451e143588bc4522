#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangePosition.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardDlcSchismarChangePosition::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "position", position, &Interactive::AreaSpawnDataMb::IsValid);
}

} // namespace Cindral::Dungeon::Exploration
