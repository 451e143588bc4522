/*
 * Uses missionDoneWithoutCanticle as progress, a statistic kept apart from the missionDone count
 * that the plain mission goal reads.
 */
#include "hub/CanticleUnlockObjectiveCompleteMissionWithoutCanticle.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

// Not strict, so an equal count is enough: with missionToComplete = 1, the first mission ended
// without a canticle meets it.
CanticleUnlockObjectiveCompleteMissionWithoutCanticle::CanticleUnlockObjectiveCompleteMissionWithoutCanticle() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveCompleteMissionWithoutCanticle::Term() const
{
    return "Canticle/CanticleObjectiveMissionWithoutCanticle";
}

int CanticleUnlockObjectiveCompleteMissionWithoutCanticle::CalculteValue(const StatsContainer& stats) const
{
    return stats.missionDoneWithoutCanticle;
}

void CanticleUnlockObjectiveCompleteMissionWithoutCanticle::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("missionToComplete", missionToComplete);
}

} // namespace Cindral::Hub
