/*
 * Uses the campaign's missionDone count as progress towards the goal, with one fixed sentence
 * term.
 */
#include "hub/CanticleUnlockObjectiveCompleteMission.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

// Not strict, so reaching the goal is enough: with missionToComplete = 3, the third ended mission
// meets it.
CanticleUnlockObjectiveCompleteMission::CanticleUnlockObjectiveCompleteMission() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveCompleteMission::Term() const
{
    return "Canticle/CanticleObjectiveMission";
}

int CanticleUnlockObjectiveCompleteMission::CalculteValue(const StatsContainer& stats) const
{
    return stats.missionDone;
}

void CanticleUnlockObjectiveCompleteMission::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("missionToComplete", missionToComplete);
}

} // namespace Cindral::Hub
