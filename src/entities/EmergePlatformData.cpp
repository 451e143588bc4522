/*
 * Passes the shared platform fields to the archive first, then the flag that CanBeActivated tests.
 */
#include "entities/EmergePlatformData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void EmergePlatformData::Serialize(Brasswick::Engine::Archive& archive)
{
    PlatformData::Serialize(archive);
    archive.Field("isEmerged", isEmerged);
}

} // namespace Cindral::Dungeon::Entities
