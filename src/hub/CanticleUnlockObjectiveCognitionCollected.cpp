#include "hub/CanticleUnlockObjectiveCognitionCollected.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveCognitionCollected::CalculteValue(const StatsContainer& stats) const
{
    return stats.cpCollected;
}

bool CanticleUnlockObjectiveCognitionCollected::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) > collected;
}

std::string CanticleUnlockObjectiveCognitionCollected::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveCollectCp", collected);
}

void CanticleUnlockObjectiveCognitionCollected::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("collected", collected);
}

} // namespace Cindral::Hub
