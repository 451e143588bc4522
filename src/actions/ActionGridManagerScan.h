#pragma once

#include "blackbox/ActionItem.h"

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridManager;
class GridNode;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Actions {

// Rescans cells for path finding, at once and without flushing the graph. Without cells, every
// cell of every grid of the manager; with cells, those cells, then for every other grid the
// cells at the same positions, grid by grid, in the list's order. Queues no steps.
class ActionGridManagerScan : public Blackbox::Actions::ActionItem<Grids::GridManager*> {
public:
    explicit ActionGridManagerScan(Grids::GridManager* manager, const std::vector<Grids::GridNode*>* nodes = nullptr);

    // The cells to rescan; none means every cell.
    const std::optional<std::vector<Grids::GridNode*>>& GetGridNodes() const { return gridNodes; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

    // The battle's one rescan of changed cells, shared by whatever moves the floor: the cells and
    // their counterparts on the manager's other grids, scanned at once, without a flush.
    static void Scan(Grids::GridManager* manager, const std::vector<Grids::GridNode*>& nodes);

private:
    // The cells, then grid by grid the cells at the same positions on the manager's other grids.
    static std::vector<Grids::GridNode*> WithCounterparts(Grids::GridManager* manager, const std::vector<Grids::GridNode*>& nodes);

    std::optional<std::vector<Grids::GridNode*>> gridNodes;
};

} // namespace Cindral::Dungeon::Actions
