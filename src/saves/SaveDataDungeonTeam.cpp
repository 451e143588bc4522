#include "saves/SaveDataDungeonTeam.h"

#include "hub/Canticle.h"
#include "platform/serialization/Archive.h"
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
    archive.Field("cindralNodes", cindralNodes);
    archive.Field("canticles", canticles);
    archive.Field("canticlesUsed", canticlesUsed);
}

} // namespace Cindral::Saves
