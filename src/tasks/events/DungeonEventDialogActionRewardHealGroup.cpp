#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardHealGroup::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardHealGroup::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideHeal", overrideHeal);
    archive.Field("overridedHeal", overridedHeal);
}

} // namespace Cindral::Dungeon::Exploration
