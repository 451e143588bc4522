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

// The rescan of the listed cells of the grid manager's grids, or of every cell when no list is
// given. In its least form: it notes the call and scans nothing.
class TaskGridManagerScan : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskGridManagerScan(Grids::GridManager* gridManager, std::optional<std::vector<Grids::GridNode*>> gridNodes);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Grids::GridManager* gridManager;
    std::optional<std::vector<Grids::GridNode*>> gridNodes;
};

} // namespace Cindral::Dungeon::Battle::Tasks
