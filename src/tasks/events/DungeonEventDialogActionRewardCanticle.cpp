#include "tasks/events/DungeonEventDialogActionRewardCanticle.h"

#include "hub/Canticle.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionRewardCanticle::DungeonEventDialogActionRewardCanticle() = default;

DungeonEventDialogActionRewardCanticle::DungeonEventDialogActionRewardCanticle(std::shared_ptr<Hub::Canticle> canticle, int progress)
    : canticle(std::move(canticle)), progress(progress)
{
    priorityLevel = -10;
}

DungeonEventDialogActionRewardCanticle::~DungeonEventDialogActionRewardCanticle() = default;

void DungeonEventDialogActionRewardCanticle::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("canticle", canticle);
    archive.Field("progress", progress);
    if (archive.IsReading() && archive.ReadsContentFile() && !canticle) {
        archive.Fail("canticle is missing or names no loaded canticle");
    }
}

} // namespace Cindral::Dungeon::Exploration
