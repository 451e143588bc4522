#include "entities/FlyingPlatformData.h"

#include "entities/FlyingPlatformPath.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

void FlyingPlatformData::SetPath(const std::shared_ptr<FlyingPlatformPath>& value)
{
    const auto found = value ? std::find(paths.begin(), paths.end(), value) : paths.end();
    path = found == paths.end() ? -1 : static_cast<std::int32_t>(found - paths.begin());
}

void FlyingPlatformData::Serialize(Brasswick::Engine::Archive& archive)
{
    PlatformData::Serialize(archive);
    archive.Field("paths", paths);
    archive.Field("path", path);
}

} // namespace Cindral::Dungeon::Entities
