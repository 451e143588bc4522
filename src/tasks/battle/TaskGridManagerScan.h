#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <optional>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridManager;
class GridNode;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The rescan after the battlefield changed: the listed cells and their counterparts on the other
// grids (every cell when no list is given, or an empty one), the graph flushed; a frame later
// every quick-metal block puts its cells back at its current height; a frame after that the
// cells under every active unit are blocked again.
class TaskGridManagerScan : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskGridManagerScan(Grids::GridManager* gridManager, std::optional<std::vector<Grids::GridNode*>> gridNodes);

    // The cells to rescan; none for every cell.
    const std::optional<std::vector<Grids::GridNode*>>& GetGridNodes() const { return gridNodes; }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Grids::GridManager* gridManager;
    std::optional<std::vector<Grids::GridNode*>> gridNodes;
};

} // namespace Cindral::Dungeon::Battle::Tasks
