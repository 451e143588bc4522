/*
 * Finds a consumable's full stock and archives what is left of it.
 */
#include "data/EquipmentBehaviourConsumableData.h"

#include "data/EquipmentBehaviourConsumable.h"
#include "data/IEquipment.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

int EquipmentBehaviourConsumableData::GetConsumableMaxCapacity() const
{
    const auto consumable = GetBehaviour<EquipmentBehaviourConsumable>();
    // Initialize fills the stock from this result: a maxCapacity of 3 gives 3 items, while an item
    // without the behaviour starts at 0.
    return consumable ? consumable->GetMaxCapacity() : 0;
}

void EquipmentBehaviourConsumableData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("itemsInStock", itemsInStock);
}

} // namespace Cindral::Dungeon::Data
