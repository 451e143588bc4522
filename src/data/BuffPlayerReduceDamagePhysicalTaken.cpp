/*
 * Copies and saves the `reduiceDamage` amount on top of what the attribute modifier base handles.
 */
#include "data/BuffPlayerReduceDamagePhysicalTaken.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerReduceDamagePhysicalTaken::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerReduceDamagePhysicalTaken>(BuffPlayerAttributeModifier::Clone());
    copy->reduiceDamage = reduiceDamage;
    return copy;
}

void BuffPlayerReduceDamagePhysicalTaken::Serialize(Brasswick::Engine::Archive& archive)
{
    // The base writes or reads its own state first; the amount follows under its own field name.
    BuffPlayerAttributeModifier::Serialize(archive);
    archive.Field("reduiceDamage", reduiceDamage);
}

} // namespace Cindral::Dungeon::Data
