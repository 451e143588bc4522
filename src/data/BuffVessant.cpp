/*
 * Copies and archives the weapon spirit's verdict.
 */
#include "data/BuffVessant.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffVessant::Clone() const
{
    auto copy = std::static_pointer_cast<BuffVessant>(Buff::Clone());
    copy->type = type;
    return copy;
}

void BuffVessant::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    // Archived through a check because a stored number may match no enumerator: IsValidType
    // accepts 0 to 3, so 4 does not pass.
    Saves::SaveChecks::Enum(archive, "type", type, &IsValidType);
}

} // namespace Cindral::Dungeon::Data
