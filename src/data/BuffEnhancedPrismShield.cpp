/*
 * Copies and saves two independent amounts, the cooldown reduction and the strength, beside the
 * base buff state.
 */
#include "data/BuffEnhancedPrismShield.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnhancedPrismShield::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEnhancedPrismShield>(Buff::Clone());
    // A field added to this class needs a line both here and in Serialize, as these two have.
    copy->cooldownReduction = cooldownReduction;
    copy->strength = strength;
    return copy;
}

void BuffEnhancedPrismShield::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cooldownReduction", cooldownReduction);
    archive.Field("strength", strength);
}

} // namespace Cindral::Dungeon::Data
