#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionRewardIncreaseAwakening.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardIncreaseAwakening::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardIncreaseAwakening>(this);
}

std::string DungeonEventDialogActionRewardIncreaseAwakening::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardAwakeningLevel);
}

void DungeonEventDialogActionRewardIncreaseAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideAwakening", overrideAwakening);
    archive.Field("overridedAwakening", overridedAwakening);
}

} // namespace Cindral::Dungeon::Exploration
