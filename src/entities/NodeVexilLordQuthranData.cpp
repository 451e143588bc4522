/*
 * Archives the lord's activation flag after the shared lord fields, with one call for reading and
 * writing.
 */
#include "entities/NodeVexilLordQuthranData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordQuthranData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeVexilLordData::Serialize(archive);
    archive.Field("isActivated", isActivated);
}

} // namespace Cindral::Dungeon::Entities
