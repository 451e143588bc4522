/*
 * Archives the spirit's level and asks the item's behaviour for the maximum on each call, so the
 * record holds no copy of it.
 */
#include "data/EquipmentBehaviourVessantData.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/IEquipment.h"
#include "platform/serialization/Archive.h"

#include <limits>

namespace Cindral::Dungeon::Data {

int EquipmentBehaviourVessantData::GetMaxCapacity() const
{
    const auto spirit = GetBehaviour<EquipmentBehaviourVessant>();
    // With a maximum of 3, level 3 is angry; without the behaviour, level 3 is compared with the
    // largest int and is not.
    return spirit ? spirit->GetMaxCapacity() : std::numeric_limits<int>::max();
}

void EquipmentBehaviourVessantData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("spiritLevel", spiritLevel);
}

} // namespace Cindral::Dungeon::Data
