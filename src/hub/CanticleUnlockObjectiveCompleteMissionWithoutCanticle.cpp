#include "hub/CanticleUnlockObjectiveCompleteMissionWithoutCanticle.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveCompleteMissionWithoutCanticle::CalculteValue(const StatsContainer& stats) const
{
    return stats.missionDoneWithoutCanticle;
}

bool CanticleUnlockObjectiveCompleteMissionWithoutCanticle::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) >= missionToComplete;
}

std::string CanticleUnlockObjectiveCompleteMissionWithoutCanticle::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveMissionWithoutCanticle", missionToComplete);
}

void CanticleUnlockObjectiveCompleteMissionWithoutCanticle::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("missionToComplete", missionToComplete);
}

} // namespace Cindral::Hub
