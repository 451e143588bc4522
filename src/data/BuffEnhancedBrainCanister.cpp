/*
 * Clones and serializes the cooldown reduction after the base buff has handled its own state.
 */
#include "data/BuffEnhancedBrainCanister.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnhancedBrainCanister::Clone() const
{
    // static_pointer_cast does not check the type, so this relies on Buff::Clone making an object
    // of this class.
    auto copy = std::static_pointer_cast<BuffEnhancedBrainCanister>(Buff::Clone());
    copy->cooldownReduction = cooldownReduction;
    return copy;
}

void BuffEnhancedBrainCanister::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cooldownReduction", cooldownReduction);
}

} // namespace Cindral::Dungeon::Data
