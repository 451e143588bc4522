#pragma once

#include "entities/NodeControllableCollectableData.h"
#include "platform/scene/ObjectRef.h"

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeAshbaradPillar;

// The lord Ashbarad's saved record. Here: the collectable unit's and the pillars destroyed since
// the lord last took their damage (not saved); the lord's other fields come with the lords work.
class NodeVexilLordAshbaradData : public NodeControllableCollectableData {
public:
    // Appends the pillar, creating the list when absent; a pillar may be listed twice.
    void AddAshbaradPillar(NodeAshbaradPillar* pillar);
    // Empties the list, creating it when absent.
    void ResetAshbaradPillar();

    // Absent until first used. Handles: a pillar's object may be destroyed before the lord
    // reads the list.
    std::optional<std::vector<Brasswick::Engine::ObjectRef<NodeAshbaradPillar>>> destroyedPillars;
};

} // namespace Cindral::Dungeon::Entities
