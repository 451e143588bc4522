#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// An enemy lord's saved record, which every lord's own record extends: the collectable unit's,
// and the index of the next taunt its taunt skill shows (0 at construction, only grows).
class NodeVexilLordData : public NodeControllableCollectableData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    int tauntIndex = 0;
};

} // namespace Cindral::Dungeon::Entities
