#include "hub/CanticleUnlockObjectiveScanVexil.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

int CanticleUnlockObjectiveScanVexil::CalculteValue(const StatsContainer& stats) const
{
    return stats.vexilScanned;
}

bool CanticleUnlockObjectiveScanVexil::Unlocked(const StatsContainer& stats) const
{
    return CalculteValue(stats) >= scanVexil;
}

std::string CanticleUnlockObjectiveScanVexil::GetUnlockRequirement() const
{
    return Requirement("Canticle/CanticleObjectiveScanVexil", scanVexil);
}

void CanticleUnlockObjectiveScanVexil::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("scanVexil", scanVexil);
}

} // namespace Cindral::Hub
