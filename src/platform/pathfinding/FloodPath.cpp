/*
 * Answers queries on a finished flood by using a node's index into the cost and parent arrays.
 */
#include "platform/pathfinding/FloodPath.h"

#include "platform/pathfinding/GridGraph.h"

namespace Brasswick::Engine {

bool FloodPath::Owns(const GridGraphNode& node) const
{
    // A negative index turns into a huge unsigned value and fails the size test. ParentOf relies
    // on this check too, so parents must be as long as costs.
    return graph && node.Graph() == graph.get() && static_cast<std::size_t>(node.Index()) < costs.size();
}

bool FloodPath::HasPathTo(const GridGraphNode& node) const
{
    return CostTo(node) != kUnreached;
}

std::uint64_t FloodPath::CostTo(const GridGraphNode& node) const
{
    return Owns(node) ? costs[node.Index()] : kUnreached;
}

GridGraphNode* FloodPath::ParentOf(const GridGraphNode& node) const
{
    // A negative entry marks a node without a parent.
    if (!Owns(node) || parents[node.Index()] < 0) {
        return nullptr;
    }
    return graph->GetNodeByIndex(parents[node.Index()]);
}

} // namespace Brasswick::Engine
