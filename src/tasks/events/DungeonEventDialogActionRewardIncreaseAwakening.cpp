#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionRewardIncreaseAwakening.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardIncreaseAwakening::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardIncreaseAwakening>(this);
}

void DungeonEventDialogActionRewardIncreaseAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideAwakening", overrideAwakening);
    archive.Field("overridedAwakening", overridedAwakening);
}

} // namespace Cindral::Dungeon::Exploration
