/*
 * Rescans cells, either as an action or directly through the static Scan. WithCounterparts widens
 * a list of cells to the other grids by position; the constructor does this once and keeps the
 * result, while Scan does it on each call.
 */
#include "actions/ActionGridManagerScan.h"

#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"

namespace Cindral::Dungeon::Actions {

ActionGridManagerScan::ActionGridManagerScan(Grids::GridManager* manager, const std::vector<Grids::GridNode*>* nodes)
    : ActionItem(manager)
{
    // A null list and an empty one both leave gridNodes unset, which ManageGameEffects takes as a
    // scan of everything. The static Scan differs: an empty list there scans nothing.
    if (nodes && !nodes->empty()) gridNodes = WithCounterparts(manager, *nodes);
}

std::vector<Grids::GridNode*> ActionGridManagerScan::WithCounterparts(Grids::GridManager* manager,
                                                                      const std::vector<Grids::GridNode*>& nodes)
{
    std::vector<Grids::GridNode*> all = nodes;
    if (!manager || nodes.empty()) return all;
    // The first cell's grid stands for the whole list and is skipped below, so the cells are
    // expected to share one grid. Three cells and two other grids give at most 3 + 2 * 3 = 9
    // entries.
    const Grids::GridNode* first = nodes.front();
    const Grids::Grid* own = first ? first->GetGrid() : nullptr;
    for (Grids::GridRoom* grid : manager->GetGrids()) {
        if (!grid || grid == own) continue;
        for (const Grids::GridNode* node : nodes) {
            if (!node) continue;
            if (Grids::GridNode* same = grid->GetNode(node->Position())) all.push_back(same);
        }
    }
    return all;
}

void ActionGridManagerScan::Scan(Grids::GridManager* manager, const std::vector<Grids::GridNode*>& nodes)
{
    for (Grids::GridNode* node : WithCounterparts(manager, nodes)) {
        if (node) node->Scan();
    }
}

void ActionGridManagerScan::ManageGameEffects()
{
    if (gridNodes) {
        for (Grids::GridNode* node : *gridNodes) {
            if (node) node->Scan();
        }
        return;
    }
    if (!item) return;
    for (Grids::GridRoom* grid : item->GetGrids()) {
        if (!grid) continue;
        for (Grids::GridNode* node : grid->GetNodes()) node->Scan();
    }
}

} // namespace Cindral::Dungeon::Actions
