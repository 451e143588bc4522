/*
 * Brings the XP percentage into clones and saves, after the base buff state.
 */
#include "data/BuffFastXP.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffFastXP::Clone() const
{
    auto copy = std::static_pointer_cast<BuffFastXP>(Buff::Clone());
    copy->xpPercentToAdd = xpPercentToAdd;
    return copy;
}

void BuffFastXP::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    // The archive is given the quoted name, so renaming the member alone leaves that name
    // unchanged.
    archive.Field("xpPercentToAdd", xpPercentToAdd);
}

} // namespace Cindral::Dungeon::Data
