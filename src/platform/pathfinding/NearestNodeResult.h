#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

class GridGraphNode;

// The node a point snaps to (null when no graph of the mask has a node that qualifies), its
// position, and whether the point lies over that node's graph.
struct NearestNodeResult {
    GridGraphNode* node = nullptr;
    glm::vec3 position{0.0f};
    bool insideGraph = false;
};

} // namespace Brasswick::Engine
