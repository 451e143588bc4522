/*
 * Resets and archives the squad record, whose lists go through the item checks;
 * SaveDataMissionChecks later dereferences each squad node to look for an empty GUID, so that list
 * must hold no null.
 */
#include "saves/SaveDataDungeonTeam.h"

#include "hub/Canticle.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SavedNode.h"

namespace Cindral::Saves {

SaveDataDungeonTeam::SaveDataDungeonTeam() = default;
SaveDataDungeonTeam::~SaveDataDungeonTeam() = default;

void SaveDataDungeonTeam::SetDefaultValues()
{
    cindralNodes.clear();
    canticles.clear();
}

void SaveDataDungeonTeam::Serialize(Brasswick::Engine::Archive& archive)
{
    SaveChecks::Items(archive, "cindralNodes", cindralNodes);
    SaveChecks::Items(archive, "canticles", canticles);
    SaveChecks::Items(archive, "canticlesUsed", canticlesUsed);
}

} // namespace Cindral::Saves
