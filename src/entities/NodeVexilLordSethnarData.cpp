#include "entities/NodeVexilLordSethnarData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordSethnarData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableCollectableData::Serialize(archive);
    archive.Field("hasBeenHit", hasBeenHit);
}

} // namespace Cindral::Dungeon::Entities
