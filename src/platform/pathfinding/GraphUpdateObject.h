#pragma once

#include "platform/pathfinding/GraphBounds.h"

#include <cstdint>

namespace Brasswick::Engine {

// A change to the cells under a box, queued on the path finder and applied at the next
// flush (on demand, or at the path finder's next frame). Order of work per cell: physics
// re-check (height, slope, collision; penalty reset when asked), added penalty, forced
// walkability; then connections around the cells and, when asked, erosion.
struct GraphUpdateObject {
    GraphBounds bounds;
    bool updatePhysics = true;
    bool resetPenaltyOnPhysics = true;
    bool updateErosion = true;
    bool modifyWalkability = false;
    bool setWalkability = false;
    int addPenalty = 0;
    // Graphs the update applies to: bit i for the graph at index i.
    std::uint32_t graphMask = ~0u;
};

} // namespace Brasswick::Engine
