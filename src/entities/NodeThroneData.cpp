#include "entities/NodeThroneData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeThroneData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeData::Serialize(archive);
    archive.Field("lordGuid", lordGuid);
}

} // namespace Cindral::Dungeon::Entities
