/*
 * Serializes a commander definition: the inherited controllable fields come first, then names and
 * progression, each stored under a key equal to its member's name.
 */
#include "entities/ForgewrightDataBase.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void ForgewrightDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("firstname", firstname);
    archive.Field("lastname", lastname);
    archive.Field("level", level);
    archive.Field("xp", xp);
    archive.Field("augmentCapacity", augmentCapacity);
    archive.Field("skillTreePoints", skillTreePoints);
}

} // namespace Cindral::Dungeon::Entities
