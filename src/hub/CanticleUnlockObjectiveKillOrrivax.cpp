/*
 * Turns a yes/no statistic into 0 or 1 so that the shared non-strict threshold test can decide it
 * against a fixed threshold of 1.
 */
#include "hub/CanticleUnlockObjectiveKillOrrivax.h"

#include "hub/StatsContainer.h"

namespace Cindral::Hub {

CanticleUnlockObjectiveKillOrrivax::CanticleUnlockObjectiveKillOrrivax() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveKillOrrivax::Term() const
{
    return "Canticle/CanticleObjectiveKillOrrivax";
}

int CanticleUnlockObjectiveKillOrrivax::CalculteValue(const StatsContainer& stats) const
{
    return stats.orrivaxKilled ? 1 : 0;
}

} // namespace Cindral::Hub
