#include "hub/CanticleUnlockObjectiveMove.h"

#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"

#include <cmath>
#include <limits>

namespace Cindral::Hub {

CanticleUnlockObjectiveMove::CanticleUnlockObjectiveMove() : CanticleUnlockObjectiveThreshold(/*strict*/ false) {}

const char* CanticleUnlockObjectiveMove::Term() const
{
    return "Canticle/CanticleObjectiveMove";
}

int CanticleUnlockObjectiveMove::CalculteValue(const StatsContainer& stats) const
{
    // A float beyond the int range (or not a number, from a damaged save) has no int value.
    const double steps = stats.steps;
    if (std::isnan(steps)) return 0;
    if (steps >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (steps <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(steps);
}

void CanticleUnlockObjectiveMove::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("meters", meters);
}

} // namespace Cindral::Hub
