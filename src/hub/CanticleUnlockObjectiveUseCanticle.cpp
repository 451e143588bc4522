/*
 * Supplies the shared threshold test with the campaign's count of canticles played and a
 * serialised number to reach; as the test is non-strict, a count equal to useCanticle already
 * meets the goal.
 */
#include "hub/CanticleUnlockObjectiveUseCanticle.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

CanticleUnlockObjectiveUseCanticle::CanticleUnlockObjectiveUseCanticle() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveUseCanticle::Term() const
{
    return "Canticle/CanticleObjectiveUseCanticle";
}

int CanticleUnlockObjectiveUseCanticle::CalculteValue(const StatsContainer& stats) const
{
    return stats.useCanticle;
}

void CanticleUnlockObjectiveUseCanticle::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("useCanticle", useCanticle);
}

} // namespace Cindral::Hub
