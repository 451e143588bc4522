#include "hub/ForgewrightData.h"

#include "hub/ForgewrightInfo.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void ForgewrightData::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityData::Serialize(archive);
    archive.Field("info", info);
    archive.Field("skillTreePoints", skillTreePoints);
}

} // namespace Cindral::Hub
