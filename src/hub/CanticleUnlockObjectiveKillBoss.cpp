/*
 * Feeds the campaign's boss-win counter and a serialised threshold to the shared threshold test,
 * which is non-strict here, so with the default bossToKill of 1 the first win meets the goal.
 */
#include "hub/CanticleUnlockObjectiveKillBoss.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

CanticleUnlockObjectiveKillBoss::CanticleUnlockObjectiveKillBoss() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveKillBoss::Term() const
{
    return "Canticle/CanticleObjectiveKillBoss";
}

int CanticleUnlockObjectiveKillBoss::CalculteValue(const StatsContainer& stats) const
{
    return stats.bossKilled;
}

void CanticleUnlockObjectiveKillBoss::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("bossToKill", bossToKill);
}

} // namespace Cindral::Hub
