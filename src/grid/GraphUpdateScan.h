#pragma once

#include "platform/pathfinding/GraphUpdateObject.h"

namespace Cindral::Dungeon::Grids {

// A graph update that lets the physics scene decide walkability again.
struct GraphUpdateScan : Brasswick::Engine::GraphUpdateObject {
    explicit GraphUpdateScan(const Brasswick::Engine::GraphBounds& area)
    {
        bounds = area;
        updatePhysics = true;
        updateErosion = false;
    }
};

} // namespace Cindral::Dungeon::Grids
