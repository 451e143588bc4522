/*
 * Keeps the kind of cognition cut a side has through copying and saving, with a check on the
 * stored enum value.
 */
#include "data/BuffPlayerReduceCognition.h"

#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

// Serialize() hands this to the enum check. The values 0 and 1 pass and 2 does not, so a new TYPE
// member must be added here too.
bool BuffPlayerReduceCognition::IsValidType(TYPE value)
{
    return value == TYPE::DIVIDE_BY_2 || value == TYPE::NO_COGNITION;
}

std::shared_ptr<Buff> BuffPlayerReduceCognition::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerReduceCognition>(Buff::Clone());
    copy->type = type;
    return copy;
}

void BuffPlayerReduceCognition::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "reduceType", type, &IsValidType);
}

} // namespace Cindral::Dungeon::Data
