/*
 * Measures progress by the sufferedDamageType count of one damage type, with the threshold base
 * class set to strict.
 */
#include "hub/CanticleUnlockObjectiveAttackSuffered.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

// With damagedSuffered = 1, the second hit meets the goal, not the first.
CanticleUnlockObjectiveAttackSuffered::CanticleUnlockObjectiveAttackSuffered() : CanticleUnlockObjectiveThreshold(/*strict*/ true) {}

const char* CanticleUnlockObjectiveAttackSuffered::Term() const
{
    if (type == DAMAGE_TYPE::HEALTH_PHYSICAL) return "Canticle/CanticleObjectiveSufferPhysAtk";
    if (type == DAMAGE_TYPE::HEALTH_ENERGETIC) return "Canticle/CanticleObjectiveSufferEnerAtk";
    return nullptr;
}

int CanticleUnlockObjectiveAttackSuffered::CalculteValue(const StatsContainer& stats) const
{
    // This is a number of hits, not an amount of damage; a type without an entry counts as 0.
    return CountOf(stats.sufferedDamageType, type);
}

void CanticleUnlockObjectiveAttackSuffered::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("type", type);
    archive.Field("damagedSuffered", damagedSuffered);
    CheckDamageType(archive, type);
}

} // namespace Cindral::Hub
