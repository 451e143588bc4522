/*
 * Carries the added damage through cloning and saving, beside the base buff state.
 */
#include "data/BuffEnergyDamage.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnergyDamage::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEnergyDamage>(Buff::Clone());
    // BuffContainer::Add keeps a clone, so the held buff gets its amount here.
    copy->damageAdded = damageAdded;
    return copy;
}

void BuffEnergyDamage::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damageAdded", damageAdded);
}

} // namespace Cindral::Dungeon::Data
