/*
 * Archives the taunt index after the collectable unit's own fields; the lords' records call it
 * first.
 */
#include "entities/NodeVexilLordData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableCollectableData::Serialize(archive);
    archive.Field("tauntIndex", tauntIndex);
}

} // namespace Cindral::Dungeon::Entities
