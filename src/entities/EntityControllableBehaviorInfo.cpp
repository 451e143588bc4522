#include "entities/EntityControllableBehaviorInfo.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void EntityControllableBehaviorInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("behaviorTree", behaviorTree);
    archive.Field("description", description);
}

} // namespace Cindral::Dungeon::Entities
