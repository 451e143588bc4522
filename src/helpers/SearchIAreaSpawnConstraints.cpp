/*
 * Decides where a unit may be deployed, by zone membership for one-cell units and by walking the
 * grid for larger ones. InArea takes its zones from SearchIAreaSpawnFactory, which filters them
 * through IsForSpawn, so both follow one rule.
 */
#include "helpers/SearchIAreaSpawnConstraints.h"

#include "entities/IAreaSpawn.h"
#include "entities/INodePlayable.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "helpers/SearchIAreaSpawnFactory.h"

#include <algorithm>

namespace Cindral::Config {

bool SearchIAreaSpawnConstraints::IsForSpawn(Dungeon::Entities::IAreaSpawn* zone) { return zone && !zone->IsForReinforcement(); }

bool SearchIAreaSpawnConstraints::InArea(const Dungeon::Grids::GridNode* cell)
{
    if (!cell) return false;
    for (Dungeon::Entities::IAreaSpawn* zone : SearchIAreaSpawnFactory::GetAll()) {
        const auto& cells = zone->GetGridNodes();
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return true;
    }
    return false;
}

bool SearchIAreaSpawnConstraints::CanSpawn(Dungeon::Entities::INodePlayable* unit, Dungeon::Grids::GridNode* destination)
{
    if (!unit || !destination) return false;
    const int size = unit->GetSize();
    // Zone membership alone decides here; walkability is not tested.
    if (size == 1) return InArea(destination);
    // A size of zero or less covers no cells, so nothing can refuse it.
    if (size < 1) return true;
    using Square = Dungeon::Grids::GridConfigSquare;
    Dungeon::Grids::GridNode* rowStart = destination;
    // With size 2, row 0 tests the cell right of the destination, then row 1 tests the cell above
    // the destination and the one to its right. A blocked cell in the left column ends the walk,
    // since later rows are reached through it.
    for (int row = 0; row < size; ++row) {
        if (row > 0) rowStart = GetGridNode(rowStart, Square::top);
        if (!rowStart) return false;
        const Dungeon::Grids::GridNode* cell = rowStart;
        for (int step = 1; step < size; ++step) {
            cell = GetGridNode(cell, Square::right);
            if (!cell) return false;
        }
    }
    return true;
}

Dungeon::Grids::GridNode* SearchIAreaSpawnConstraints::GetGridNode(const Dungeon::Grids::GridNode* cell,
                                                                    const Dungeon::Grids::IGridNodeDirection& direction)
{
    Dungeon::Grids::GridNode* next = cell ? cell->GetNode(direction) : nullptr;
    return next && next->Walkable() ? next : nullptr;
}

} // namespace Cindral::Config
