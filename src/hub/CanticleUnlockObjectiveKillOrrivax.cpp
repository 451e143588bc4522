#include "hub/CanticleUnlockObjectiveKillOrrivax.h"

#include "hub/StatsContainer.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveKillOrrivax::CalculteValue(const StatsContainer& stats) const
{
    return stats.orrivaxKilled ? 1 : 0;
}

bool CanticleUnlockObjectiveKillOrrivax::Unlocked(const StatsContainer& stats) const
{
    return stats.orrivaxKilled;
}

std::string CanticleUnlockObjectiveKillOrrivax::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveKillOrrivax", 1);
}

} // namespace Cindral::Hub
