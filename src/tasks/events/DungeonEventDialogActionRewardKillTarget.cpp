/*
 * Loads and saves the targets of a kill reward and makes its task. The task is handed this reward
 * rather than a copy of the list.
 */
#include "tasks/events/DungeonEventDialogActionRewardKillTarget.h"

#include "tasks/events/TaskEventActionRewardKillTarget.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardKillTarget::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("targetGuids", targetGuids);
    // Runs on loading only. A list without entries passes here and makes CanReward answer false;
    // an empty GUID inside the list is what fails.
    if (archive.IsReading()) {
        for (const auto& guid : targetGuids) {
            if (guid.IsEmpty()) archive.Fail("targetGuids: an empty GUID names no target");
        }
    }
    archive.Field("targetType", targetType);
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardKillTarget::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardKillTarget>(this);
}

} // namespace Cindral::Dungeon::Exploration
