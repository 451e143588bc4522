#pragma once

#include "platform/pathfinding/GraphUpdateObject.h"

namespace Cindral::Dungeon::Grids {

// A graph update that forces walkability and leaves the physics scene out of it.
struct GraphUpdateWalkable : Brasswick::Engine::GraphUpdateObject {
    GraphUpdateWalkable(const Brasswick::Engine::GraphBounds& area, bool walkable)
    {
        bounds = area;
        updatePhysics = false;
        resetPenaltyOnPhysics = false;
        updateErosion = false;
        modifyWalkability = true;
        setWalkability = walkable;
    }
};

} // namespace Cindral::Dungeon::Grids
