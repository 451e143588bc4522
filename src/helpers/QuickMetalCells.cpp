/*
 * Matches block positions to grid cells and tests them against a set of occupied cells. The
 * constructor fills that set, and CanRise then combines it with the walkability of the cells under
 * a block.
 */
#include "helpers/QuickMetalCells.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeOrbdrone.h"
#include "entities/QuickMetal.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchNodeOrbdroneFactory.h"

#include <cmath>

namespace Cindral::Config {

namespace {
// Applied to each axis separately: for a centre at x = 3, 3.25 still matches and 3.3 does not.
constexpr float CELL_TOLERANCE = 0.25f;
}

QuickMetalCells::GridNode* QuickMetalCells::CellAt(const Dungeon::Grids::Grid& grid, const glm::vec3& position)
{
    GridNode* cell = grid.GetNearest(position);
    if (!cell) return nullptr;
    const glm::vec3 at = cell->Position();
    // Height is not compared, so a block above or below the cell's level still matches.
    if (std::fabs(at.x - position.x) > CELL_TOLERANCE || std::fabs(at.z - position.z) > CELL_TOLERANCE) return nullptr;
    return cell;
}

std::vector<QuickMetalCells::GridNode*> QuickMetalCells::CellsUnder(const Dungeon::Grids::Grid& grid,
                                                                     const Dungeon::Entities::QuickMetal& block)
{
    std::vector<GridNode*> cells;
    for (const glm::vec3& position : block.CellPositions()) {
        GridNode* cell = CellAt(grid, position);
        // The cells found so far are dropped, so a non-empty result always covers the whole block.
        if (!cell) return {};
        cells.push_back(cell);
    }
    return cells;
}

// The set is not updated later: build a new object after units move. The grid is kept by reference
// and must outlive this one.
QuickMetalCells::QuickMetalCells(const Dungeon::Grids::Grid& grid) : grid(grid)
{
    for (Dungeon::Entities::INodeControllable* unit : SearchINodeControllableFactory::GetAllActive()) {
        for (GridNode* cell : unit->GetGridNodes()) occupied.insert(cell);
    }
    for (Dungeon::Entities::INodeDestroyable* node : SearchINodeDestroyableFactory::GetAllActive()) {
        for (GridNode* cell : node->GetGridNodes()) occupied.insert(cell);
    }
    for (Dungeon::Entities::NodeOrbdrone* drone : SearchNodeOrbdroneFactory::GetAll()) {
        const GridNode* at = drone ? drone->GetGridNode() : nullptr;
        // The set compares cell pointers, so the drone's position is looked up again to get this
        // grid's own cell.
        if (GridNode* cell = at ? CellAt(grid, at->Position()) : nullptr) occupied.insert(cell);
    }
}

bool QuickMetalCells::CanRise(const Dungeon::Entities::QuickMetal& block) const
{
    // Every cell of a wide block counts: one free cell does not make room for the others.
    const std::vector<GridNode*> cells = CellsUnder(grid, block);
    // Also refuses a block that has no cell positions; the loop below would otherwise accept it.
    if (cells.empty()) return false;
    for (const GridNode* cell : cells) {
        if (!cell->Walkable() || Contains(cell)) return false;
    }
    return true;
}

} // namespace Cindral::Config
