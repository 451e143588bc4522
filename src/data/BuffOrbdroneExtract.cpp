/*
 * Carries the per-turn collection limit through copies and saves; the limit is a setting, and no
 * count of what was collected is kept here.
 */
#include "data/BuffOrbdroneExtract.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffOrbdroneExtract::Clone() const
{
    auto copy = std::static_pointer_cast<BuffOrbdroneExtract>(Buff::Clone());
    copy->maxCollectPerTurn = maxCollectPerTurn;
    return copy;
}

void BuffOrbdroneExtract::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("maxCollectPerTurn", maxCollectPerTurn);
}

} // namespace Cindral::Dungeon::Data
