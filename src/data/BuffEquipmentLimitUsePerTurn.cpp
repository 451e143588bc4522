/*
 * Clones and saves the number of extra uses together with the base buff state.
 */
#include "data/BuffEquipmentLimitUsePerTurn.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEquipmentLimitUsePerTurn::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEquipmentLimitUsePerTurn>(Buff::Clone());
    // Copied without a range check: zero or a negative amount passes through as it is.
    copy->toAdd = toAdd;
    return copy;
}

void BuffEquipmentLimitUsePerTurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("toAdd", toAdd);
}

} // namespace Cindral::Dungeon::Data
