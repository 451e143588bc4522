/*
 * Copies and saves the side's range bonus on top of what the attribute modifier base handles.
 */
#include "data/BuffPlayerUpdateRange.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerUpdateRange::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerUpdateRange>(BuffPlayerAttributeModifier::Clone());
    // GetRange() and GetAttributeValue() both read this field, so the copy needs it.
    copy->range = range;
    return copy;
}

void BuffPlayerUpdateRange::Serialize(Brasswick::Engine::Archive& archive)
{
    BuffPlayerAttributeModifier::Serialize(archive);
    archive.Field("range", range);
}

} // namespace Cindral::Dungeon::Data
