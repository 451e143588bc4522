#pragma once

#include "entities/NodeVexilLordData.h"
#include "platform/util/Guid.h"

#include <optional>
#include <set>

namespace Cindral::Dungeon::Entities {

class NodeVexilRaggant;

// The lord Tirzhel's saved record: the collectable unit's, whether the lord was woken (copied from
// its entity by the data setup), how many of its reinforcements died since its last heal, and
// which ones were counted, all written by the game effects.
class NodeVexilLordTirzhelData : public NodeVexilLordData {
public:
    // Whether the unit's node identity is recorded; false while nothing was recorded, and for
    // null.
    bool HasRaggantDead(NodeVexilRaggant* unit) const;
    // Records the unit's node identity (the empty GUID for a node without one), creating the set
    // when absent.
    void AddDeadRaggant(NodeVexilRaggant* unit);

    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool isActivated = false;
    int nbDeadRaggant = 0;
    // Absent until first used; a reset of the count keeps it, so no unit is counted twice.
    std::optional<std::set<Brasswick::Engine::Guid>> raggantDeadGuids;
};

} // namespace Cindral::Dungeon::Entities
