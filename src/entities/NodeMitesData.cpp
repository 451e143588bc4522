#include "entities/NodeMitesData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeMitesData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableData::Serialize(archive);
    archive.Field("currentNumber", currentNumber);
}

} // namespace Cindral::Dungeon::Entities
