/*
 * Uses the campaign's cpCollected total as progress towards the goal, with one fixed sentence
 * term.
 */
#include "hub/CanticleUnlockObjectiveCognitionCollected.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

// Strict, so the total has to pass the goal: with collected = 10, 10 points fall short and 11 meet
// it.
CanticleUnlockObjectiveCognitionCollected::CanticleUnlockObjectiveCognitionCollected() : CanticleUnlockObjectiveThreshold(/*strict*/ true) {}

const char* CanticleUnlockObjectiveCognitionCollected::Term() const
{
    return "Canticle/CanticleObjectiveCollectCp";
}

int CanticleUnlockObjectiveCognitionCollected::CalculteValue(const StatsContainer& stats) const
{
    return stats.cpCollected;
}

void CanticleUnlockObjectiveCognitionCollected::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("collected", collected);
}

} // namespace Cindral::Hub
