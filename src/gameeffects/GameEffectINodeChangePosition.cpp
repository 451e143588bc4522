/*
 * Splits the move in two: the constructor picks the target cell, and Apply later sets position and
 * cell. A node that changes grid between the two still gets the cell picked at the start.
 */
#include "gameeffects/GameEffectINodeChangePosition.h"

#include "entities/INode.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeChangePosition::GameEffectINodeChangePosition(Entities::INode* item, glm::vec3 destination)
    : GameEffectItem(item), destination(destination)
{
    const Grids::Grid* grid = nullptr;
    // The manager may be null, in which case only the node's own grid can supply a cell.
    if (Grids::GridManager* manager = Battle::BattleManager::gridManager) {
        grid = manager->GetGrid(Grids::GridManager::GRID::Grid_1x1);
    }
    // Has to come after the fallback, since the grid of the node's own cell overrides it. A null
    // node is tolerated here and refused in Apply.
    if (Grids::GridNode* current = this->item ? this->item->GetGridNode() : nullptr) grid = current->GetGrid();
    gridNode = grid ? grid->GetNode(destination) : nullptr;
}

void GameEffectINodeChangePosition::Apply()
{
    Entities::INode& node = Require(item, "node");
    node.SetPosition(destination);
    // The position changes even when no cell was found, so position and cell can then differ.
    if (gridNode) node.SetGridNode(gridNode);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
