#include "tasks/exploration/DungeonModifier.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonModifier::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("description", description);
    archive.Field("icon", icon);
}

} // namespace Cindral::Dungeon::Exploration
