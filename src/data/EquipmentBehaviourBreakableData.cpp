/*
 * Archives the broken flag, the one value a breakable item's record adds.
 */
#include "data/EquipmentBehaviourBreakableData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourBreakableData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isBroken", isBroken);
}

} // namespace Cindral::Dungeon::Data
