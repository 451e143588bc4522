#include "tasks/events/DungeonEventDialogActionRewardDamageGroup.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardDamageGroup::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardDamageGroup::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideDamage", overrideDamage);
    archive.Field("overridedDamage", overridedDamage);
}

} // namespace Cindral::Dungeon::Exploration
