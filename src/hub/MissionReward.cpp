#include "hub/MissionReward.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void MissionReward::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("quality", quality);
    archive.Field("multiplier", multiplier);
}

} // namespace Cindral::Hub
