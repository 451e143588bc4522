#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::Grids {
class Grid;
class GridNode;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// How the cell refreshes of spawn zones, area triggers and platforms rebuild a cell list: one
// loop, so the three agree on order, duplicates and what a missing grid does.
class GridNodeListRefresh {
public:
    using GridSource = std::function<const Grids::Grid*()>;

    // The battle's walking grid, as it is now: the grid manager's 1 x 1 grid, or null without a
    // grid manager or before its grids are built.
    static const Grids::Grid* WalkingGrid();

    // Clears `cells`, then for each coordinate in order asks the grid `source` gives at that
    // moment (so asked again per coordinate) for the cell at `shift` + coordinate, the nearest
    // one outside the grid, and appends it; with `walkableOnly`, only a walkable cell. A cell
    // may be listed twice. When the grid was missing for any coordinate, logs one warning naming
    // `effect`.
    static void Refresh(std::vector<Grids::GridNode*>& cells, const std::vector<glm::vec3>& coordinates,
                        const glm::vec3& shift, bool walkableOnly, std::string_view effect,
                        const GridSource& source = WalkingGrid);
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
