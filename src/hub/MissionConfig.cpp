#include "hub/MissionConfig.h"

#include "hub/Mission.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

MissionConfig::MissionConfig() = default;
MissionConfig::~MissionConfig() = default;

void MissionConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("missions", missions);
}

} // namespace Cindral::Hub
