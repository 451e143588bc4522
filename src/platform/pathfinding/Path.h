#pragma once

#include "platform/pathfinding/NearestNodeConstraint.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class GridGraph;
class GridGraphNode;
class ITraversalProvider;

// A point-to-point path request and its result. The requested points are kept as given; the
// effective ones become the positions of the nodes they snapped to. On success `nodes` runs
// from the start node to the end node and `vectorPath` holds their positions; modifiers
// may thin or move the points afterwards. On failure both lists are empty and `error` says why.
class Path {
public:
    Path() = default;
    Path(glm::vec3 start, glm::vec3 end)
        : originalStartPoint(start), originalEndPoint(end), startPoint(start), endPoint(end)
    {
    }
    virtual ~Path() = default;

    bool HasError() const { return !error.empty(); }
    bool IsDone() const { return done; }

    glm::vec3 originalStartPoint{0.0f};
    glm::vec3 originalEndPoint{0.0f};
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    NearestNodeConstraint nearestNodeConstraint;
    // Not owned; null uses the default rule.
    const ITraversalProvider* traversalProvider = nullptr;

    std::vector<GridGraphNode*> nodes;
    std::vector<glm::vec3> vectorPath;
    // Sum of step costs and traversal costs along `nodes`.
    std::uint64_t totalCost = 0;
    std::string error;
    // Keeps the nodes alive if the graph is removed meanwhile.
    std::shared_ptr<GridGraph> graph;

private:
    friend class Pathfinder;
    bool done = false;
};

} // namespace Brasswick::Engine
