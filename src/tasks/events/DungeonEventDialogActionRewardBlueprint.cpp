#include "tasks/events/DungeonEventDialogActionRewardBlueprint.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "hub/Blueprint.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionRewardBlueprint::DungeonEventDialogActionRewardBlueprint()
{
    priorityLevel = -10;
}

DungeonEventDialogActionRewardBlueprint::~DungeonEventDialogActionRewardBlueprint() = default;

std::string DungeonEventDialogActionRewardBlueprint::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardBlueprint);
}

void DungeonEventDialogActionRewardBlueprint::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("isWeapon", isWeapon);
    archive.Field("isBackpack", isBackpack);
    archive.Field("overrideBlueprint", overrideBlueprint);
    archive.Field("overridedBlueprint", overridedBlueprint);
    if (archive.IsReading() && archive.ReadsContentFile() && overrideBlueprint && !overridedBlueprint) {
        archive.Fail("overridedBlueprint is missing or names no loaded blueprint");
    }
}

} // namespace Cindral::Dungeon::Exploration
