#include "entities/NodeVexilLordQuthranData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordQuthranData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableCollectableData::Serialize(archive);
    archive.Field("isActivated", isActivated);
}

} // namespace Cindral::Dungeon::Entities
