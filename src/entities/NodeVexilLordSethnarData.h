#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The lord Sethnar's saved record: the collectable unit's, and whether the lord has been hit,
// written by the game effects.
class NodeVexilLordSethnarData : public NodeControllableCollectableData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool hasBeenHit = false;
};

} // namespace Cindral::Dungeon::Entities
