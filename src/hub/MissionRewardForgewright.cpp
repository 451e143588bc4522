#include "hub/MissionRewardForgewright.h"

#include "entities/ForgewrightDataBase.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

MissionRewardForgewright::MissionRewardForgewright() = default;
MissionRewardForgewright::~MissionRewardForgewright() = default;

void MissionRewardForgewright::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("forgewrightDataBase", forgewrightDataBase);
}

} // namespace Cindral::Hub
