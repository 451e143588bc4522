#include "tasks/exploration/DungeonEventDialogActionRewardIncreaseAwakening.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardIncreaseAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("overrideAwakening", overrideAwakening);
    archive.Field("overridedAwakening", overridedAwakening);
}

} // namespace Cindral::Dungeon::Exploration
