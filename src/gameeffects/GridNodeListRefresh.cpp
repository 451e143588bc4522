/*
 * Rebuilds a caller's cell list from coordinates and a shift. Coordinates that yield no cell are
 * skipped, so the result can be shorter than the input and its indexes need not match. Only a
 * missing grid is counted and reported, once after the loop.
 */
#include "gameeffects/GridNodeListRefresh.h"

#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"

#include <string>

namespace Cindral::Dungeon::Blackbox::GameEffects {

const Grids::Grid* GridNodeListRefresh::WalkingGrid()
{
    const Grids::GridManager* manager = Battle::BattleManager::gridManager;
    return manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
}

void GridNodeListRefresh::Refresh(std::vector<Grids::GridNode*>& cells, const std::vector<glm::vec3>& coordinates,
                                  const glm::vec3& shift, bool walkableOnly, std::string_view effect,
                                  const GridSource& source)
{
    cells.clear();
    std::size_t withoutGrid = 0;
    for (const glm::vec3& coordinate : coordinates) {
        // An empty `source` counts as a missing grid; calling it would throw.
        const Grids::Grid* grid = source ? source() : nullptr;
        if (!grid) {
            ++withoutGrid;
            continue;
        }
        Grids::GridNode* cell = grid->GetNode(shift + coordinate);
        if (!cell) continue;
        if (walkableOnly && !cell->Walkable()) continue;
        cells.push_back(cell);
    }
    // With no grid for any of 5 coordinates, the list ends empty and one warning says 5 of 5.
    if (withoutGrid > 0) {
        Brasswick::Engine::Log::Warning(std::string(effect) + ": no walking grid in the battle; no cell found for " +
                                        std::to_string(withoutGrid) + " of " + std::to_string(coordinates.size()) +
                                        " coordinates");
    }
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
