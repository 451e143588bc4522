#include "hub/CanticleUnlockObjectiveAttackDone.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveAttackDone::CalculteValue(const StatsContainer& stats) const
{
    return CountOf(stats.attacksDone, type);
}

bool CanticleUnlockObjectiveAttackDone::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) > attacksDone;
}

std::string CanticleUnlockObjectiveAttackDone::GetUnlockRequirement() const
{
    return DamageRequirement(type, "Canticle/CanticleObjectivePerfPhysAtk", "Canticle/CanticleObjectivePerfEnerAtk", attacksDone);
}

void CanticleUnlockObjectiveAttackDone::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("type", type);
    archive.Field("attacksDone", attacksDone);
    CheckDamageType(archive, type);
}

} // namespace Cindral::Hub
