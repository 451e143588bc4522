#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's heavy ravager: the collectable unit's, and whether its weapon
// is loaded, written by the game effects.
class NodeVexilRavagerHeavyData : public NodeControllableCollectableData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool isWeaponLoaded = false;
};

} // namespace Cindral::Dungeon::Entities
