/*
 * Passes a fixed mission start through the archive, the base asset's fields first and then its own
 * five under their member names; the mission and team are held as shared references.
 */
#include "tasks/exploration/DungeonTemplate.h"

#include "hub/Mission.h"
#include "platform/serialization/Archive.h"
#include "tasks/exploration/TeamTest.h"

namespace Cindral::Dungeon::Exploration {

DungeonTemplate::DungeonTemplate() = default;
DungeonTemplate::~DungeonTemplate() = default;

void DungeonTemplate::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("overrideSeed", overrideSeed);
    archive.Field("seed", seed);
    archive.Field("mission", mission);
    archive.Field("awakeLevel", awakeLevel);
    archive.Field("team", team);
}

} // namespace Cindral::Dungeon::Exploration
