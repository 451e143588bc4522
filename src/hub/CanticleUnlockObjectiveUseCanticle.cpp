#include "hub/CanticleUnlockObjectiveUseCanticle.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveUseCanticle::CalculteValue(const StatsContainer& stats) const
{
    return stats.useCanticle;
}

bool CanticleUnlockObjectiveUseCanticle::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) >= useCanticle;
}

std::string CanticleUnlockObjectiveUseCanticle::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveUseCanticle", useCanticle);
}

void CanticleUnlockObjectiveUseCanticle::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("useCanticle", useCanticle);
}

} // namespace Cindral::Hub
