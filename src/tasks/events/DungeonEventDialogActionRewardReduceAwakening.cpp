#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardReduceAwakening::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardAwakeningLevel);
}

void DungeonEventDialogActionRewardReduceAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideAwakening", overrideAwakening);
    archive.Field("overridedAwakening", overridedAwakening);
}

} // namespace Cindral::Dungeon::Exploration
