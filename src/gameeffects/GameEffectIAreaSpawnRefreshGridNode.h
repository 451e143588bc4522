#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Rebuilds the spawn zone's cell list where it stands now: the walkable cells of the walking grid
// under its coordinates, shifted by how far it moved since it was set up.
class GameEffectIAreaSpawnRefreshGridNode : public GameEffectItem<Entities::IAreaSpawn*> {
public:
    explicit GameEffectIAreaSpawnRefreshGridNode(Entities::IAreaSpawn* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
