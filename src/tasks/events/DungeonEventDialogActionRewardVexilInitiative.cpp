#include "tasks/events/DungeonEventDialogActionRewardVexilInitiative.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardVexilInitiative::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardInitiative);
}

void DungeonEventDialogActionRewardVexilInitiative::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "initiative", initiative, &DungeonEventDialogActionRewardVexilInitiative::IsValid);
}

} // namespace Cindral::Dungeon::Exploration
