/*
 * Hands the campaign's weapon-spirit attack counter and a serialised number to the shared
 * threshold test, whose non-strict form accepts equality, so at a vessantFire of 10 the tenth
 * attack meets the goal.
 */
#include "hub/CanticleUnlockObjectiveVessantFire.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

CanticleUnlockObjectiveVessantFire::CanticleUnlockObjectiveVessantFire() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveVessantFire::Term() const
{
    return "Canticle/CanticleObjectiveVessantFire";
}

int CanticleUnlockObjectiveVessantFire::CalculteValue(const StatsContainer& stats) const
{
    return stats.vessantFire;
}

void CanticleUnlockObjectiveVessantFire::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("vessantFire", vessantFire);
}

} // namespace Cindral::Hub
