#include "hub/CanticleUnlockObjectiveCompleteMission.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveCompleteMission::CalculteValue(const StatsContainer& stats) const
{
    return stats.missionDone;
}

bool CanticleUnlockObjectiveCompleteMission::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) >= missionToComplete;
}

std::string CanticleUnlockObjectiveCompleteMission::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveMission", missionToComplete);
}

void CanticleUnlockObjectiveCompleteMission::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("missionToComplete", missionToComplete);
}

} // namespace Cindral::Hub
