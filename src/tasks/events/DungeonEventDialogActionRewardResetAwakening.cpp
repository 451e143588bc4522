#include "tasks/events/DungeonEventDialogActionRewardResetAwakening.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardResetAwakening::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardAwakeningLevel);
}

void DungeonEventDialogActionRewardResetAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
}

} // namespace Cindral::Dungeon::Exploration
