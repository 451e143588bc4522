/*
 * Archives the base reward's fields, then the override flag and its amount. The task trigger is
 * null, so the amount is only stored here and no gauge is changed.
 */
#include "tasks/exploration/DungeonEventDialogActionRewardIncreaseAwakening.h"

#include "platform/serialization/Archive.h"
#include "tasks/exploration/ITaskDialogActionTrigger.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardIncreaseAwakening::GetTaskTrigger() const
{
    return nullptr;
}

void DungeonEventDialogActionRewardIncreaseAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideAwakening", overrideAwakening);
    archive.Field("overridedAwakening", overridedAwakening);
}

} // namespace Cindral::Dungeon::Exploration
