#include "hub/CanticleUnlockObjectiveVessantFire.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveVessantFire::CalculteValue(const StatsContainer& stats) const
{
    return stats.vessantFire;
}

bool CanticleUnlockObjectiveVessantFire::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) >= vessantFire;
}

std::string CanticleUnlockObjectiveVessantFire::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveVessantFire", vessantFire);
}

void CanticleUnlockObjectiveVessantFire::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("vessantFire", vessantFire);
}

} // namespace Cindral::Hub
