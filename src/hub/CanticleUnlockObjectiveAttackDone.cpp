/*
 * Reads the attacksDone count of one damage type as the goal's progress; the threshold base class
 * is set to strict.
 */
#include "hub/CanticleUnlockObjectiveAttackDone.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

// With attacksDone = 1, one attack is not enough and the second meets the goal.
CanticleUnlockObjectiveAttackDone::CanticleUnlockObjectiveAttackDone() : CanticleUnlockObjectiveThreshold(/*strict*/ true) {}

const char* CanticleUnlockObjectiveAttackDone::Term() const
{
    if (type == DAMAGE_TYPE::HEALTH_PHYSICAL) return "Canticle/CanticleObjectivePerfPhysAtk";
    if (type == DAMAGE_TYPE::HEALTH_ENERGETIC) return "Canticle/CanticleObjectivePerfEnerAtk";
    // The default type, PHYSICAL, also ends here without a term.
    return nullptr;
}

int CanticleUnlockObjectiveAttackDone::CalculteValue(const StatsContainer& stats) const
{
    return CountOf(stats.attacksDone, type);
}

void CanticleUnlockObjectiveAttackDone::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("type", type);
    archive.Field("attacksDone", attacksDone);
    CheckDamageType(archive, type);
}

} // namespace Cindral::Hub
