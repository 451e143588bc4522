/*
 * Passes the cooldown reduction on to clones and to the archive.
 */
#include "data/BuffEnhancedScanner.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnhancedScanner::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEnhancedScanner>(Buff::Clone());
    // Each clone owns its value, so changing the template later does not alter buffs already held.
    copy->cooldownReduction = cooldownReduction;
    return copy;
}

void BuffEnhancedScanner::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cooldownReduction", cooldownReduction);
}

} // namespace Cindral::Dungeon::Data
