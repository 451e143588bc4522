#pragma once

#include <cstdint>

namespace Brasswick::Engine {

// Which nodes a point may snap to: graphs by mask (bit i for the graph at index i), and
// walkable ones only unless told otherwise.
struct NearestNodeConstraint {
    std::uint32_t graphMask = ~0u;
    bool walkableOnly = true;
};

} // namespace Brasswick::Engine
