/*
 * Copies and saves the reduction amount on top of what the attribute modifier base handles.
 */
#include "data/BuffPlayerReduceDamageEnergeticTaken.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerReduceDamageEnergeticTaken::Clone() const
{
    // Starts from the modifier base rather than from Buff, so whatever that base copies is kept as
    // well.
    auto copy = std::static_pointer_cast<BuffPlayerReduceDamageEnergeticTaken>(BuffPlayerAttributeModifier::Clone());
    copy->reduiceDamage = reduiceDamage;
    return copy;
}

void BuffPlayerReduceDamageEnergeticTaken::Serialize(Brasswick::Engine::Archive& archive)
{
    BuffPlayerAttributeModifier::Serialize(archive);
    archive.Field("reduiceDamage", reduiceDamage);
}

} // namespace Cindral::Dungeon::Data
