#include "hub/CanticleUnlockObjectiveCompleteMission.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

bool CanticleUnlockObjectiveCompleteMission::Unlocked(const StatsContainer& stats) const
{
    return stats.missionDone >= missionToComplete;
}

void CanticleUnlockObjectiveCompleteMission::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("missionToComplete", missionToComplete);
}

} // namespace Cindral::Hub
