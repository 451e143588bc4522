/*
 * Keeps a platform's saved state and tracks what it carries by GUID instead of by pointer. Add and
 * Remove edit the GUID set, and GetNodes looks the live nodes up again on each call, so the set
 * can be saved and still be resolved after a load.
 */
#include "entities/PlatformData.h"

#include "entities/Node.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/serialization/Archive.h"
#include "saves/UniqueId.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

namespace {

Brasswick::Engine::Guid GuidOf(Node* node)
{
    // A null node and a node without a UniqueId both give the empty GUID, which Add and Remove
    // treat as no identity.
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid() : Brasswick::Engine::Guid();
}

} // namespace

void PlatformData::Setup(std::vector<int> fullTurns, bool whenEnterRoom)
{
    autoExecuteAtFullTurns = std::move(fullTurns);
    autoExecuteWhenEnterRoom = whenEnterRoom;
    // Drops what was carried, so nodes must be added after Setup, not before.
    gridNodes.clear();
    nodesGuid.clear();
}

bool PlatformData::Add(Node* node)
{
    const Brasswick::Engine::Guid guid = GuidOf(node);
    if (guid.IsEmpty()) return false;
    // Adding a node twice keeps one entry and still returns true.
    nodesGuid.insert(guid);
    return true;
}

void PlatformData::Remove(Node* node)
{
    const Brasswick::Engine::Guid guid = GuidOf(node);
    if (!guid.IsEmpty()) nodesGuid.erase(guid);
}

std::vector<Node*> PlatformData::GetNodes() const
{
    std::vector<Node*> live;
    for (const Brasswick::Engine::Guid& guid : nodesGuid) {
        if (Node* node = Config::SearchNodeFactory::GetNode(guid)) live.push_back(node);
    }
    return live;
}

void PlatformData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* /*loaded*/)
{
    auto* previous = dynamic_cast<PlatformData*>(old);
    if (!previous) return;
    // The cells are not archived, so a loaded record would otherwise have none.
    gridNodes = previous->gridNodes;
    InjectKind(*previous);
}

void PlatformData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("Position", Position);
    archive.Field("relativeBoundsCentroidPosition", relativeBoundsCentroidPosition);
    archive.Field("gridNodeCoordinates", gridNodeCoordinates);
    archive.Field("autoExecuteAtFullTurns", autoExecuteAtFullTurns);
    archive.Field("nodesGuid", nodesGuid);
    archive.Field("autoExecuteWhenEnterRoom", autoExecuteWhenEnterRoom);
}

} // namespace Cindral::Dungeon::Entities
