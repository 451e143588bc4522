#include "grid/GridManager.h"

#include "grid/GridRoom.h"

namespace Cindral::Dungeon::Grids {

GridManager::GridManager() = default;
GridManager::~GridManager() = default;

GridRoom* GridManager::GetGrid(GRID grid) const
{
    const auto index = static_cast<std::size_t>(grid);
    return index < grids.size() ? grids[index].get() : nullptr;
}

void GridManager::SetGrid(GRID grid, std::unique_ptr<GridRoom> value)
{
    const auto index = static_cast<std::size_t>(grid);
    if (index < grids.size()) grids[index] = std::move(value);
}

} // namespace Cindral::Dungeon::Grids
