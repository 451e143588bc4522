/*
 * Checks, copies and archives the revive type, adding that one field to what Buff already handles.
 */
#include "data/BuffPlayerVexilReviveAccelerated.h"

#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

bool BuffPlayerVexilReviveAccelerated::IsValidType(TYPE value)
{
    // The bounds are the lowest and highest enumerators, so INSTANT (1) passes between them while
    // -1 and 3 fail.
    return value >= TYPE::ONE_TURN && value <= TYPE::TWO_TURN;
}

std::shared_ptr<Buff> BuffPlayerVexilReviveAccelerated::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerVexilReviveAccelerated>(Buff::Clone());
    copy->type = type;
    return copy;
}

void BuffPlayerVexilReviveAccelerated::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "reviveType", type, &IsValidType);
}

} // namespace Cindral::Dungeon::Data
