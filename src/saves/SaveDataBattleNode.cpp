/*
 * Saves the battle's placed and spawned nodes and the GUIDs of the despawned ones. A null node
 * fails the read with its list and index, as in "battleNodes[2]", while the GUID list is read
 * without a check.
 */
#include "saves/SaveDataBattleNode.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SavedNode.h"

namespace Cindral::Saves {

SaveDataBattleNode::SaveDataBattleNode() = default;
SaveDataBattleNode::~SaveDataBattleNode() = default;

void SaveDataBattleNode::SetDefaultValues()
{
    battleNodes.clear();
    dynamicEntityNodes.clear();
    despawnedNodesGuid.clear();
}

void SaveDataBattleNode::Serialize(Brasswick::Engine::Archive& archive)
{
    SaveChecks::Items(archive, "battleNodes", battleNodes);
    SaveChecks::Items(archive, "dynamicEntityNodes", dynamicEntityNodes);
    archive.Field("despawnedNodesGuid", despawnedNodesGuid);
}

} // namespace Cindral::Saves
