#include "hub/Objective.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void Objective::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("guid", guid);
}

} // namespace Cindral::Dungeon::Exploration
