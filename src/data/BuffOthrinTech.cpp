/*
 * Carries radius through copies and saves.
 */
#include "data/BuffOthrinTech.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffOthrinTech::Clone() const
{
    auto copy = std::static_pointer_cast<BuffOthrinTech>(Buff::Clone());
    copy->radius = radius;
    return copy;
}

void BuffOthrinTech::Serialize(Brasswick::Engine::Archive& archive)
{
    // The base call comes first, so radius follows Buff's own fields in the archive.
    Buff::Serialize(archive);
    archive.Field("radius", radius);
}

} // namespace Cindral::Dungeon::Data
