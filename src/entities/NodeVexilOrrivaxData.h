#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The star-god boss's saved record. Here: the collectable unit's and whether the boss was
// activated.
class NodeVexilOrrivaxData : public NodeControllableCollectableData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool isActivated = false;
};

} // namespace Cindral::Dungeon::Entities
