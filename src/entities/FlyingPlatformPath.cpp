#include "entities/FlyingPlatformPath.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void FlyingPlatformPath::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("points", points);
}

} // namespace Cindral::Dungeon::Entities
