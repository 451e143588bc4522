#include "hub/CanticleUnlockObjectiveKillBoss.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveKillBoss::CalculteValue(const StatsContainer& stats) const
{
    return stats.bossKilled;
}

bool CanticleUnlockObjectiveKillBoss::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) >= bossToKill;
}

std::string CanticleUnlockObjectiveKillBoss::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveKillBoss", bossToKill);
}

void CanticleUnlockObjectiveKillBoss::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("bossToKill", bossToKill);
}

} // namespace Cindral::Hub
