#include "tasks/events/DungeonEventDialogActionRewardKillTarget.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardKillTarget::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("targetGuids", targetGuids);
    archive.Field("targetType", targetType);
}

} // namespace Cindral::Dungeon::Exploration
