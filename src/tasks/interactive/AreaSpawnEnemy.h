#pragma once

#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "framework/Triggers/ISetupable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

// An enemy spawn marker of a battle room: the enemy spawn puts one drawn enemy on the cell under
// it. Joins the mission's AreaSpawnEnemies container once prepared, leaves it when destroyed. It
// holds no saved state: the spawn looks its cell up again each time.
class AreaSpawnEnemy : public Brasswick::Engine::Component,
                       public Brasswick::Triggers::ISetupable,
                       public Brasswick::Triggers::IPreparable,
                       public Brasswick::Triggers::IInitializable {
public:
    // The ground cell under the marker; set by the enemy spawn, none before.
    Grids::GridNode* gridNode = nullptr;

    void Setup() override {}
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    void Prepare() override;
    void Initialize() override {}

    // The marker's cell is there and walkable.
    bool CanHaveEntity() const;
    // The first cell of a free 2x2 footprint (reaching towards +x and +z) that covers the
    // marker's cell: the cell itself, then the one below it, below-left, and left; none when no
    // footprint has its four cells on the grid and walkable.
    Grids::GridNode* CanHave2x2Entity() const;

    // The cells of a size x size footprint whose first cell is `base`, x-major (for each x, every
    // z); a cell off the grid is null. Size 1 (or less) is the base alone; no base, no cells.
    static std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* base, int size);

protected:
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::Entities
