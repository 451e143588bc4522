#include "hub/Deployment.h"

#include "platform/serialization/Archive.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

namespace Cindral::Hub {

Deployment::Deployment() = default;
Deployment::~Deployment() = default;

void Deployment::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("awakeGauge", awakeGauge);
}

} // namespace Cindral::Hub
