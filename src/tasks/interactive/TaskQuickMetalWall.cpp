/*
 * Turns the blocks next to the player's units into a wall. Decide maps grid cells to blocks, then
 * looks from each unit in every grid direction and lists the block it finds. Execute raises the
 * sunk blocks of that list, sinks the raised blocks outside it, and waits for the reports.
 */
#include "tasks/interactive/TaskQuickMetalWall.h"

#include "entities/INodeControllable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/QuickMetal.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/QuickMetalCells.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <unordered_map>

namespace Cindral::Dungeon::Interactive::Tasks {

std::vector<Entities::QuickMetal*> TaskQuickMetalWall::Decide()
{
    std::vector<Entities::QuickMetal*> listed;
    const Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const Grids::GridRoom* grid = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    // An empty list is not neutral: Execute then sinks every raised block.
    if (!side || !side->GetNodePlayerData() || !grid) return listed;

    std::vector<Entities::INodeControllable*> units =
        Config::SearchINodeControllableFactory::GetAllActiveAlive(side->GetNodePlayerData()->player);
    Brasswick::Utils::ListExtensions::Shuffle(units);

    // Each cell names the first registered block lying over it, wide blocks over all of theirs.
    std::unordered_map<const Grids::GridNode*, Entities::QuickMetal*> blockAt;
    // Keeps the whole footprint of each block, since the tests below must look at all its cells
    // and not just the one beside the unit.
    std::unordered_map<const Entities::QuickMetal*, std::vector<Grids::GridNode*>> cellsOf;
    for (Entities::QuickMetal* block : Config::Search::QuickMetals.GetAll()) {
        if (!block) continue;
        std::vector<Grids::GridNode*> cells = Config::QuickMetalCells::CellsUnder(*grid, *block);
        // An existing key is left alone by emplace, which is what lets the first registered block
        // win; a plain assignment would let the last one win.
        for (const Grids::GridNode* cell : cells) blockAt.emplace(cell, block);
        cellsOf.emplace(block, std::move(cells));
    }
    const Config::QuickMetalCells occupancy(*grid);

    for (const Entities::INodeControllable* unit : units) {
        const Grids::GridNode* at = unit->GetGridNode();
        if (!at) continue;
        for (const Grids::IGridNodeDirection* direction : Grids::GridConfigSquare::directions) {
            const Grids::GridNode* next = at->GetNode(*direction);
            if (!next) continue;
            const auto found = blockAt.find(next);
            if (found == blockAt.end()) continue;
            Entities::QuickMetal* block = found->second;
            const std::vector<Grids::GridNode*>& cells = cellsOf[block];
            // One taken cell rules out the whole block. If that block is already raised, being
            // left off the list means that Execute sinks it.
            const bool taken = std::any_of(cells.begin(), cells.end(), [&](const Grids::GridNode* cell) { return occupancy.Contains(cell); });
            if (taken) continue;
            const bool blocked = std::any_of(cells.begin(), cells.end(), [](const Grids::GridNode* cell) { return !cell->Walkable(); });
            // Only a sunk block is refused for an unwalkable cell. Leaving a raised one out for
            // that reason would make Execute sink a wall that is already in place.
            if (blocked && block->GetHeight() <= 0.0f) continue;
            listed.push_back(block);
        }
    }
    return listed;
}

Brasswick::Engine::Routine TaskQuickMetalWall::Execute()
{
    const std::vector<Entities::QuickMetal*> listed = Decide();
    nbMetalToRaise = 0;
    for (Entities::QuickMetal* block : listed) {
        // A listed block that already stands keeps its height, even 2 or 3 from a reconfiguration.
        if (block->GetHeight() <= 0.0f) Move(block, WALL, DURATION);
    }
    for (Entities::QuickMetal* block : Config::Search::QuickMetals.GetAll()) {
        if (!block || block->GetHeight() <= 0.0f) continue;
        // The search also keeps the blocks just asked to rise from being sunk again, whatever
        // height they report by now.
        if (std::find(listed.begin(), listed.end(), block) == listed.end()) Move(block, 0.0f, DURATION);
    }
    co_yield WaitForRaises();
}

} // namespace Cindral::Dungeon::Interactive::Tasks
