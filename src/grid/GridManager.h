#pragma once

#include "grid/GridRoom.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Grids {

// The battle scene's grid manager: the room's walking and flying grids. Building them from the
// room's graphs comes with the grid work; here they are handed in.
class GridManager {
public:
    enum class GRID : std::int32_t { Grid_1x1 = 0, Grid_Flying = 1 };

    GridManager();
    ~GridManager();
    GridManager(const GridManager&) = delete;
    GridManager& operator=(const GridManager&) = delete;

    // Null when that grid is not built.
    GridRoom* GetGrid(GRID grid) const;
    void SetGrid(GRID grid, std::unique_ptr<GridRoom> value);

private:
    std::array<std::unique_ptr<GridRoom>, 2> grids;
};

} // namespace Cindral::Dungeon::Grids
