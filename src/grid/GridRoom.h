#pragma once

#include "grid/Grid.h"

namespace Cindral::Dungeon::Grids {

// A battle room's grid of one kind, as the grid manager builds it; holes are walkable on the
// flying grid and not on the walking one.
class GridRoom : public Grid {
public:
    GridRoom(int sizeX, int sizeZ, std::shared_ptr<Brasswick::Engine::GridGraph> graph,
             std::shared_ptr<const IGridConfig> config, bool holeWalkability);
    ~GridRoom() override;

    bool holeWalkability = false;
};

} // namespace Cindral::Dungeon::Grids
