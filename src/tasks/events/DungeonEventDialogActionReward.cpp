#include "tasks/events/DungeonEventDialogActionReward.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionReward::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("priorityLevel", priorityLevel);
    archive.Field("multiplier", multiplier);
}

std::string DungeonEventDialogActionReward::LibraryIcon(std::string Brasswick::Libraries::UIDungeonLibrary::*slot)
{
    const auto* library = Brasswick::Libraries::UIDungeonLibrary::Instance();
    return library ? library->*slot : std::string();
}

} // namespace Cindral::Dungeon::Exploration
