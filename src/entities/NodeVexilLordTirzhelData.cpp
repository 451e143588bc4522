#include "entities/NodeVexilLordTirzhelData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordTirzhelData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableCollectableData::Serialize(archive);
    archive.Field("isActivated", isActivated);
    archive.Field("nbDeadRaggant", nbDeadRaggant);
}

} // namespace Cindral::Dungeon::Entities
