#pragma once

#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

// An enemy spawn marker of a battle room: the enemy spawn puts one drawn enemy on the cell under
// it. Joins the mission's AreaSpawnEnemies container once prepared, leaves it when destroyed.
class AreaSpawnEnemy : public Brasswick::Engine::Component, public Brasswick::Triggers::IPreparable {
public:
    // The ground cell under the marker; set by the enemy spawn, none before.
    Grids::GridNode* gridNode = nullptr;

    void Prepare() override;

    // The marker's cell is there and walkable.
    bool CanHaveEntity() const;
    // The root (bottom-left) cell of a free 2x2 square that covers the marker's cell, trying
    // the cell itself, then the one to its left, below, and below-left; none when no square fits.
    Grids::GridNode* CanHave2x2Entity() const;

protected:
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::Entities
