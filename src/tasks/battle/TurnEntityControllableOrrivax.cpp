#include "tasks/battle/TurnEntityControllableOrrivax.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Battle {

void TurnEntityControllableOrrivax::Serialize(Brasswick::Engine::Archive& archive)
{
    TurnEntityControllable::Serialize(archive);
    auto value = static_cast<std::int32_t>(type);
    archive.Field("type", value);
    type = static_cast<TYPE>(value);
}

} // namespace Cindral::Dungeon::Battle
