/*
 * Carries a zone's state through set-up, saving and restoring. The serialized fields come back
 * from the archive, while the cell pointers and info only make sense in the running room and are
 * passed on by Inject.
 */
#include "entities/AreaSpawnData.h"

#include "entities/AreaSpawnInfo.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

AreaSpawnData::AreaSpawnData() = default;
AreaSpawnData::~AreaSpawnData() = default;

void AreaSpawnData::Setup(bool forReinforcementValue, std::vector<glm::vec3> coordinates, const glm::vec3& base)
{
    info = std::make_shared<Interactive::AreaSpawnInfo>();
    gridNodeCoordinates = std::move(coordinates);
    // Cells found for earlier coordinates would no longer match the new ones.
    gridNodes.clear();
    basePosition = base;
    forReinforcement = forReinforcementValue;
}

void AreaSpawnData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* live = dynamic_cast<AreaSpawnData*>(old);
    auto* restored = dynamic_cast<AreaSpawnData*>(loaded);
    // Mismatched classes, nulls or a record injected into itself change nothing. Otherwise the
    // coordinates, base position and flag stay as loaded.
    if (!live || !restored || live == restored) return;
    restored->gridNodes = live->gridNodes;
    restored->info = live->info;
}

void AreaSpawnData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("gridNodeCoordinates", gridNodeCoordinates);
    Saves::SaveChecks::Finite(archive, "basePosition", basePosition);
    archive.Field("forReinforcement", forReinforcement);
}

} // namespace Cindral::Dungeon::Entities
