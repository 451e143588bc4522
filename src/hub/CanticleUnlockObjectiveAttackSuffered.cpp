#include "hub/CanticleUnlockObjectiveAttackSuffered.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveAttackSuffered::CalculteValue(const StatsContainer& stats) const
{
    return CountOf(stats.sufferedDamageType, type);
}

bool CanticleUnlockObjectiveAttackSuffered::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) > damagedSuffered;
}

std::string CanticleUnlockObjectiveAttackSuffered::GetUnlockRequirement() const
{
    return DamageRequirement(type, "Canticle/CanticleObjectiveSufferPhysAtk", "Canticle/CanticleObjectiveSufferEnerAtk", damagedSuffered);
}

void CanticleUnlockObjectiveAttackSuffered::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("type", type);
    archive.Field("damagedSuffered", damagedSuffered);
    CheckDamageType(archive, type);
}

} // namespace Cindral::Hub
