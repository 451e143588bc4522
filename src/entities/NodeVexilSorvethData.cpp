/*
 * Passes the collectable unit's fields through the archive first, then the overwatch flag and
 * direction, whose string keys are part of the save format.
 */
#include "entities/NodeVexilSorvethData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilSorvethData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableCollectableData::Serialize(archive);
    archive.Field("overwatch", overwatch);
    archive.Field("lookAtDir", lookAtDir);
}

} // namespace Cindral::Dungeon::Entities
