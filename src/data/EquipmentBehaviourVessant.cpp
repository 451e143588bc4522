/*
 * Archives the authored maximum; the changing level is kept in the record instead.
 */
#include "data/EquipmentBehaviourVessant.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourVessant::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("maxCapacity", maxCapacity);
}

} // namespace Cindral::Dungeon::Data
