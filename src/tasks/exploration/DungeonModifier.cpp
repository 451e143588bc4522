#include "tasks/exploration/DungeonModifier.h"

#include "data/BuffPlayer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

DungeonModifier::DungeonModifier() = default;
DungeonModifier::~DungeonModifier() = default;

void DungeonModifier::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("description", description);
    archive.Field("icon", icon);
    archive.Field("vexilsBuffs", vexilsBuffs);
}

} // namespace Cindral::Dungeon::Exploration
