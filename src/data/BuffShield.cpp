#include "data/BuffShield.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffShield::Clone() const
{
    auto copy = std::static_pointer_cast<BuffShield>(Buff::Clone());
    copy->shieldAmount = shieldAmount;
    copy->shieldRange = shieldRange;
    copy->decreaseBehaviour = DECREASE_BEHAVIOUR::TIMELINE_TURN;
    return copy;
}

void BuffShield::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("shieldAmount", shieldAmount);
    archive.Field("shieldRange", shieldRange);
}

} // namespace Cindral::Dungeon::Data
