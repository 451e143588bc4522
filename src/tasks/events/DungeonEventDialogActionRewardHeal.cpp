#include "tasks/events/DungeonEventDialogActionRewardHeal.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardHeal::GetEventActionRewardIcon() const
{
    return LibraryIcon(constrainType && constrainEntityType == UNIT_TYPE::TROOPS
                           ? &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeUnit
                           : &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardHeal::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("constrainType", constrainType);
    Saves::SaveChecks::Enum(archive, "constrainEntityType", constrainEntityType, &DungeonEventDialogActionRewardHeal::IsValid);
    archive.Field("overrideHeal", overrideHeal);
    archive.Field("overridedHeal", overridedHeal);
}

} // namespace Cindral::Dungeon::Exploration
