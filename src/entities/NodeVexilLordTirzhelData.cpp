/*
 * Remembers dead reinforcements by GUID, which can be archived where a pointer could not, with
 * GuidOf as the single source of identity for both recording and lookup.
 */
#include "entities/NodeVexilLordTirzhelData.h"

#include "entities/Node.h"
#include "entities/NodeVexilRaggant.h"
#include "platform/serialization/Archive.h"
#include "saves/UniqueId.h"

namespace Cindral::Dungeon::Entities {

namespace {

Brasswick::Engine::Guid GuidOf(NodeVexilRaggant* unit)
{
    Node* node = unit ? unit->Get() : nullptr;
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    // A null unit, a missing node and a node without an id all give the default GUID.
    return id ? id->GetGuid() : Brasswick::Engine::Guid();
}

} // namespace

bool NodeVexilLordTirzhelData::HasRaggantDead(NodeVexilRaggant* unit) const
{
    return unit && raggantDeadGuids && raggantDeadGuids->contains(GuidOf(unit));
}

void NodeVexilLordTirzhelData::AddDeadRaggant(NodeVexilRaggant* unit)
{
    if (!raggantDeadGuids) raggantDeadGuids.emplace();
    // A repeated GUID changes nothing in the set, and nbDeadRaggant is left to the caller.
    raggantDeadGuids->insert(GuidOf(unit));
}

void NodeVexilLordTirzhelData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeVexilLordData::Serialize(archive);
    archive.Field("isActivated", isActivated);
    archive.Field("nbDeadRaggant", nbDeadRaggant);
    archive.Field("raggantDeadGuids", raggantDeadGuids);
}

} // namespace Cindral::Dungeon::Entities
