/*
 * Archives the teleport count and battlefield flag after the shared lord fields, under the names
 * Ashbarad's record also uses.
 */
#include "entities/NodeVexilLordVelkhorData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordVelkhorData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeVexilLordData::Serialize(archive);
    archive.Field("teleportState", teleportState);
    archive.Field("IsInBattleField", IsInBattleField);
}

} // namespace Cindral::Dungeon::Entities
