/*
 * Gives the shared threshold test the campaign's scan counter and a serialised number to reach;
 * the test is non-strict, so with scanVexil at 5 a count of 4 fails and 5 passes.
 */
#include "hub/CanticleUnlockObjectiveScanVexil.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

CanticleUnlockObjectiveScanVexil::CanticleUnlockObjectiveScanVexil() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveScanVexil::Term() const
{
    return "Canticle/CanticleObjectiveScanVexil";
}

int CanticleUnlockObjectiveScanVexil::CalculteValue(const StatsContainer& stats) const
{
    return stats.vexilScanned;
}

void CanticleUnlockObjectiveScanVexil::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("scanVexil", scanVexil);
}

} // namespace Cindral::Hub
