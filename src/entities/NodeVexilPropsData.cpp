#include "entities/NodeVexilPropsData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilPropsData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isScanned", isScanned);
    archive.Field("isDisable", isDisable);
}

} // namespace Cindral::Dungeon::Entities
