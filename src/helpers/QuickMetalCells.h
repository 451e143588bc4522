#pragma once

#include <glm/vec3.hpp>

#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Entities {
class QuickMetal;
}
namespace Cindral::Dungeon::Grids {
class Grid;
class GridNode;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Config {

// Where quick-metal blocks meet the walking grid: the cells under a block, and what stands on
// them. The occupancy is read once from the registry (the cells of every active unit and of
// every active destroyable node, then the walking cell of every drone), so that a floor task
// asks it for many cells at the cost of one query.
class QuickMetalCells {
public:
    using GridNode = Dungeon::Grids::GridNode;

    // The cell of the grid whose centre is at the position on x and z; null off the grid (the
    // grid's own lookup would hand back the nearest edge cell instead).
    static GridNode* CellAt(const Dungeon::Grids::Grid& grid, const glm::vec3& position);
    // Every cell under the block, in the block's order; empty when one of them is off the grid.
    static std::vector<GridNode*> CellsUnder(const Dungeon::Grids::Grid& grid, const Dungeon::Entities::QuickMetal& block);

    // Reads the occupied cells of the walking grid now.
    explicit QuickMetalCells(const Dungeon::Grids::Grid& grid);

    bool Contains(const GridNode* cell) const { return cell && occupied.count(cell) > 0; }
    // Every cell under the block is on the grid, walkable and free.
    bool CanRise(const Dungeon::Entities::QuickMetal& block) const;

private:
    const Dungeon::Grids::Grid& grid;
    std::unordered_set<const GridNode*> occupied;
};

} // namespace Cindral::Config
