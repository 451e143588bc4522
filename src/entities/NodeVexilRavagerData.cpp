/*
 * Saves and loads the record: the collectable unit's fields first, then its own flag under the key
 * "isWeaponLoaded".
 */
#include "entities/NodeVexilRavagerData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilRavagerData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableCollectableData::Serialize(archive);
    archive.Field("isWeaponLoaded", isWeaponLoaded);
}

} // namespace Cindral::Dungeon::Entities
