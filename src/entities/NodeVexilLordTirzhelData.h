#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The lord Tirzhel's saved record: the collectable unit's, whether the lord was woken (copied from
// its entity by the data setup) and how many of its reinforcements died, both written by the game
// effects.
class NodeVexilLordTirzhelData : public NodeControllableCollectableData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool isActivated = false;
    int nbDeadRaggant = 0;
};

} // namespace Cindral::Dungeon::Entities
