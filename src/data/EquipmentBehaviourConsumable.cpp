/*
 * Archives the authored capacity only; what is left in stock belongs to the data record.
 */
#include "data/EquipmentBehaviourConsumable.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourConsumable::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("maxCapacity", maxCapacity);
}

} // namespace Cindral::Dungeon::Data
