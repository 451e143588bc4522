/*
 * Adds the cooldown reduction to what the base buff copies and serializes.
 */
#include "data/BuffEnhancedSanctusCanister.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnhancedSanctusCanister::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEnhancedSanctusCanister>(Buff::Clone());
    copy->cooldownReduction = cooldownReduction;
    return copy;
}

void BuffEnhancedSanctusCanister::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    // One function serves both directions: the archive either reads into the field or writes it
    // out.
    archive.Field("cooldownReduction", cooldownReduction);
}

} // namespace Cindral::Dungeon::Data
