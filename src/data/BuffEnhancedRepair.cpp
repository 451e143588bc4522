/*
 * Takes the cooldown reduction and the heal increase along when the buff is cloned or saved.
 */
#include "data/BuffEnhancedRepair.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnhancedRepair::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEnhancedRepair>(Buff::Clone());
    // Template values 2 and 5 reach the clone as 2 and 5, not as the defaults 1 and 2.
    copy->cooldownReduction = cooldownReduction;
    copy->healIncrease = healIncrease;
    return copy;
}

void BuffEnhancedRepair::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cooldownReduction", cooldownReduction);
    archive.Field("healIncrease", healIncrease);
}

} // namespace Cindral::Dungeon::Data
