#pragma once

#include "entities/NodeVexilLordData.h"
#include "platform/scene/ObjectRef.h"

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeAshbaradPillar;

// The lord Ashbarad's saved record: the lords' shared record, its teleport count and whether it
// stands on the battlefield, and the pillars destroyed since the lord last took their damage (not
// saved: absent after a load).
class NodeVexilLordAshbaradData : public NodeVexilLordData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Appends the pillar, creating the list when absent; a pillar may be listed twice.
    void AddAshbaradPillar(NodeAshbaradPillar* pillar);
    // Empties the list, creating it when absent.
    void ResetAshbaradPillar();

    // Absent until first used. Handles: a pillar's object may be destroyed before the lord
    // reads the list.
    std::optional<std::vector<Brasswick::Engine::ObjectRef<NodeAshbaradPillar>>> destroyedPillars;
    // Teleport uses since its last move; back to 0 at each move.
    int teleportState = 0;
    // False while the lord waits off the field for its entrance.
    bool IsInBattleField = false;
};

} // namespace Cindral::Dungeon::Entities
