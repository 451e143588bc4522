#include "hub/MissionReward.h"

#include "platform/serialization/Archive.h"

#include <cmath>

namespace Cindral::Hub {

void MissionReward::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("quality", quality);
    archive.Field("multiplier", multiplier);
    if (!archive.IsReading()) return;
    // Both end up converted to an int (the currency amount, the quality band): a NaN or an
    // infinity has no such value.
    if (!std::isfinite(quality)) archive.Fail("reward quality must be a finite number");
    if (!std::isfinite(multiplier)) archive.Fail("reward multiplier must be a finite number");
}

} // namespace Cindral::Hub
