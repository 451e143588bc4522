#include "tasks/events/DungeonEventDialogActionRewardDamage.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardDamage::GetEventActionRewardIcon() const
{
    return LibraryIcon(constrainType && constrainEntityType == UNIT_TYPE::TROOPS
                           ? &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeUnit
                           : &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardDamage::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("constrainType", constrainType);
    Saves::SaveChecks::Enum(archive, "constrainEntityType", constrainEntityType, &DungeonEventDialogActionRewardDamage::IsValid);
    archive.Field("overrideDamage", overrideDamage);
    archive.Field("overridedDamage", overridedDamage);
}

} // namespace Cindral::Dungeon::Exploration
