#pragma once

#include "blackbox/GameEffectItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Moves the node to `destination` and onto the cell there. The cell is found when the effect
// is made, not when applied: on the grid of the node's own cell (a flying unit stays on the
// flying grid), else on the battle's walking grid, the nearest cell for a position outside it.
// With neither grid, `gridNode` is null and the node keeps its cell.
class GameEffectINodeChangePosition : public GameEffectItem<Entities::INode*> {
public:
    GameEffectINodeChangePosition(Entities::INode* item, glm::vec3 destination);

    void Apply() override;

    glm::vec3 destination;
    Grids::GridNode* gridNode = nullptr;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
