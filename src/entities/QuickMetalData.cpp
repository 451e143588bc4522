/*
 * Stores position and height under their field names, one routine serving both saving and loading.
 */
#include "entities/QuickMetalData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void QuickMetalData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("Position", Position);
    archive.Field("height", height);
}

} // namespace Cindral::Dungeon::Entities
