/*
 * Makes the task that resets the awakening gauge, with no amount to settle beforehand.
 */
#include "tasks/events/DungeonEventDialogActionRewardResetAwakening.h"

#include "tasks/events/TaskEventActionRewardResetAwakening.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardResetAwakening::GetEventActionRewardIcon() const
{
    // The same icon as the rewards that raise and lower the gauge, so the picture alone does not
    // tell them apart.
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardAwakeningLevel);
}

void DungeonEventDialogActionRewardResetAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    // Only the base fields exist so far; a field added to this class must be listed here too, or
    // it is neither saved nor loaded.
    DungeonEventDialogActionReward::Serialize(archive);
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardResetAwakening::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardResetAwakening>(this);
}

} // namespace Cindral::Dungeon::Exploration
