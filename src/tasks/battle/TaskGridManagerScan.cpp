#include "tasks/battle/TaskGridManagerScan.h"

#include "blackbox/StandInCalls.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskGridManagerScan::TaskGridManagerScan(Grids::GridManager* gridManager,
                                         std::optional<std::vector<Grids::GridNode*>> gridNodes)
    : gridManager(gridManager), gridNodes(std::move(gridNodes))
{
}

Brasswick::Engine::Routine TaskGridManagerScan::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskGridManagerScan " + (gridNodes ? std::to_string(gridNodes->size()) : std::string("all")));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
