#pragma once

#include "platform/pathfinding/Path.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Brasswick::Engine {

// A flood from one start point: every node reachable from the start node under the
// constraint and the traversal rule, with its cost and parent. An optional maximum cost
// stops the flood there. The start node is reached at cost 0 and has no parent.
class FloodPath : public Path {
public:
    static constexpr std::uint64_t kUnreached = std::numeric_limits<std::uint64_t>::max();

    FloodPath() = default;
    explicit FloodPath(glm::vec3 start) : Path(start, start) {}

    std::optional<std::uint64_t> maxCost;

    GridGraphNode* StartNode() const { return startNode; }
    bool HasPathTo(const GridGraphNode& node) const;
    // kUnreached for a node the flood did not reach.
    std::uint64_t CostTo(const GridGraphNode& node) const;
    GridGraphNode* ParentOf(const GridGraphNode& node) const;
    // In the order the flood settled them (cheapest first, the start first).
    const std::vector<GridGraphNode*>& ReachedNodes() const { return reached; }

private:
    friend class Pathfinder;
    bool Owns(const GridGraphNode& node) const;

    GridGraphNode* startNode = nullptr;
    std::vector<std::uint64_t> costs;
    std::vector<std::int32_t> parents;
    std::vector<GridGraphNode*> reached;
};

} // namespace Brasswick::Engine
