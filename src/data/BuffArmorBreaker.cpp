#include "data/BuffArmorBreaker.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffArmorBreaker::Clone() const
{
    auto copy = std::static_pointer_cast<BuffArmorBreaker>(Buff::Clone());
    copy->physicalDecrease = physicalDecrease;
    copy->energyDecrease = energyDecrease;
    return copy;
}

void BuffArmorBreaker::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("physicalDecrease", physicalDecrease);
    archive.Field("energyDecrease", energyDecrease);
}

} // namespace Cindral::Dungeon::Data
