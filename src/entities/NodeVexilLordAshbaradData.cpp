/*
 * Writes and reads the lord's own saved fields after the shared ones, and keeps the run-time list
 * of destroyed pillars, which Serialize leaves out.
 */
#include "entities/NodeVexilLordAshbaradData.h"

#include "entities/NodeAshbaradPillar.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordAshbaradData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeVexilLordData::Serialize(archive);
    archive.Field("teleportState", teleportState);
    archive.Field("IsInBattleField", IsInBattleField);
}

void NodeVexilLordAshbaradData::AddAshbaradPillar(NodeAshbaradPillar* pillar)
{
    if (!destroyedPillars) destroyedPillars.emplace();
    destroyedPillars->emplace_back(pillar);
}

void NodeVexilLordAshbaradData::ResetAshbaradPillar()
{
    // After a reset the list is present but empty, unlike one not yet used.
    if (!destroyedPillars) destroyedPillars.emplace();
    destroyedPillars->clear();
}

} // namespace Cindral::Dungeon::Entities
