/*
 * Passes the base asset's data and then the sprite path through the archive.
 */
#include "data/BuffIconData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void BuffIconData::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("icon", icon);
}

} // namespace Cindral::Dungeon::Data
