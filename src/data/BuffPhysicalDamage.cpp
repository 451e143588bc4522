/*
 * Carries damageAdded through copies and saves.
 */
#include "data/BuffPhysicalDamage.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPhysicalDamage::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPhysicalDamage>(Buff::Clone());
    // Taken from the source, since a newly made buff holds the default of 1.
    copy->damageAdded = damageAdded;
    return copy;
}

void BuffPhysicalDamage::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damageAdded", damageAdded);
}

} // namespace Cindral::Dungeon::Data
