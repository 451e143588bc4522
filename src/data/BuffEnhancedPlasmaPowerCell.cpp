/*
 * Extends the base buff's copying and saving with one value, the cooldown reduction.
 */
#include "data/BuffEnhancedPlasmaPowerCell.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnhancedPlasmaPowerCell::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEnhancedPlasmaPowerCell>(Buff::Clone());
    copy->cooldownReduction = cooldownReduction;
    return copy;
}

void BuffEnhancedPlasmaPowerCell::Serialize(Brasswick::Engine::Archive& archive)
{
    // Without the base call, only cooldownReduction would go through the archive.
    Buff::Serialize(archive);
    archive.Field("cooldownReduction", cooldownReduction);
}

} // namespace Cindral::Dungeon::Data
