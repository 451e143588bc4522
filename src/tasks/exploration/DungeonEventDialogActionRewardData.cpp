/*
 * Archives a reward's base fields and then its priority level. Its task trigger is null, so a
 * caller has to test the pointer before using it.
 */
#include "tasks/exploration/DungeonEventDialogActionRewardData.h"

#include "platform/serialization/Archive.h"
#include "tasks/exploration/ITaskDialogActionTrigger.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardData::GetTaskTrigger() const
{
    return nullptr;
}

void DungeonEventDialogActionRewardData::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("priorityLevel", priorityLevel);
}

} // namespace Cindral::Dungeon::Exploration
