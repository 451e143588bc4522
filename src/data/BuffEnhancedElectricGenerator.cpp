/*
 * Keeps the cognition reduction with the buff when it is copied or saved.
 */
#include "data/BuffEnhancedElectricGenerator.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffEnhancedElectricGenerator::Clone() const
{
    auto copy = std::static_pointer_cast<BuffEnhancedElectricGenerator>(Buff::Clone());
    // A template set to 3 instead of the default 1 yields a clone with 3.
    copy->cognitionReduction = cognitionReduction;
    return copy;
}

void BuffEnhancedElectricGenerator::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cognitionReduction", cognitionReduction);
}

} // namespace Cindral::Dungeon::Data
