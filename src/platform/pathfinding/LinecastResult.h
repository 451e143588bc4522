#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Brasswick::Engine {

class GridGraphNode;

// The answer of a graph line cast. A start point outside the graph gives blocked with an
// error text and no nodes.
struct LinecastResult {
    bool blocked = false;
    std::string error;
    // Where the line stops: the edge it could not cross, or the end point when clear.
    glm::vec3 hitPoint{0.0f};
    // The last node reached before the block (null for an error).
    GridGraphNode* hitNode = nullptr;
    // Every node the line crossed, the start node first.
    std::vector<GridGraphNode*> trace;
};

} // namespace Brasswick::Engine
