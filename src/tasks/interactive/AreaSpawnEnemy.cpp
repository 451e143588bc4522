#include "tasks/interactive/AreaSpawnEnemy.h"

#include "grid/Grid.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"

namespace Cindral::Dungeon::Entities {

namespace {

bool Free(const Grids::GridNode* cell) { return cell && cell->Walkable(); }

} // namespace

void AreaSpawnEnemy::Prepare() { Config::Search::AreaSpawnEnemies.Add(this); }

void AreaSpawnEnemy::OnDestroy() { Config::Search::AreaSpawnEnemies.Remove(this); }

bool AreaSpawnEnemy::CanHaveEntity() const { return Free(gridNode); }

Grids::GridNode* AreaSpawnEnemy::CanHave2x2Entity() const
{
    if (!gridNode) return nullptr;
    using Square = Grids::GridConfigSquare;
    // The four footprints that hold the marker's cell, by their first cell.
    Grids::GridNode* candidates[] = {gridNode, gridNode->GetRawNode(Square::bottom), gridNode->GetRawNode(Square::bottomLeft),
                                     gridNode->GetRawNode(Square::left)};
    for (Grids::GridNode* candidate : candidates) {
        if (!candidate) continue;
        bool fits = true;
        for (const Grids::GridNode* cell : GetGridNodes(candidate, 2)) fits = fits && Free(cell);
        if (fits) return candidate;
    }
    return nullptr;
}

std::vector<Grids::GridNode*> AreaSpawnEnemy::GetGridNodes(Grids::GridNode* base, int size)
{
    if (!base) return {};
    if (size <= 1) return {base};
    std::vector<Grids::GridNode*> cells;
    cells.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const Grids::Grid* grid = base->GetGrid();
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) cells.push_back(grid ? grid->GetNode(base->x + x, base->y, base->z + z) : nullptr);
    }
    return cells;
}

} // namespace Cindral::Dungeon::Entities
