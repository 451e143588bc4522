/*
 * Rebuilds cell walkability in three stages, one frame apart: the grid scan, then the raised
 * quick-metal blocks, then the units. The order matters because the scan reopens cells, so
 * whatever blocks them has to be applied again afterwards. The graph is flushed after the first
 * two stages so that pending updates are in before the next wait.
 */
#include "tasks/battle/TaskGridManagerScan.h"

#include "actions/ActionGridManagerScan.h"
#include "actions/ActionINodeWalkable.h"
#include "actions/ActionQuickMetalRaiseTo.h"
#include "entities/INodeControllable.h"
#include "entities/QuickMetal.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/pathfinding/Pathfinder.h"

#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

void FlushGraph()
{
    // No active pathfinder means there is no graph to flush, and the scan goes on.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
}

} // namespace

TaskGridManagerScan::TaskGridManagerScan(Grids::GridManager* gridManager,
                                         std::optional<std::vector<Grids::GridNode*>> gridNodes)
    : gridManager(gridManager), gridNodes(std::move(gridNodes))
{
}

Brasswick::Engine::Routine TaskGridManagerScan::Execute()
{
    // Null asks for every cell; otherwise the pointer is to this task's own list, not a copy.
    AddAction(std::make_shared<Dungeon::Actions::ActionGridManagerScan>(gridManager, gridNodes ? &*gridNodes : nullptr));
    FlushGraph();
    const auto firstFrame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    co_yield firstFrame;

    // The scan has opened the cells of raised blocks again: each block closes its own at once.
    for (Entities::QuickMetal* block : Config::Search::QuickMetals.GetAll()) {
        if (block) AddAction(std::make_shared<Dungeon::Actions::ActionQuickMetalRaiseTo>(block, block->GetHeight(), 0.0f));
    }
    FlushGraph();
    const auto secondFrame = std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    co_yield secondFrame;

    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActive()) {
        if (unit) AddAction(std::make_shared<Dungeon::Actions::ActionINodeWalkable>(unit, false));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
