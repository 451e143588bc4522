#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangeTemplate.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardDlcSchismarChangeTemplate::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "template", template_, &RoomTemplateData::IsValid);
}

} // namespace Cindral::Dungeon::Exploration
