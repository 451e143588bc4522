#include "platform/pathfinding/GraphSearch.h"

#include "platform/pathfinding/FloodPath.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/ITraversalProvider.h"
#include "platform/pathfinding/Path.h"

#include <algorithm>
#include <cstdlib>

namespace Brasswick::Engine {

namespace {

bool CanEnter(const Path& path, const GridGraphNode& node)
{
    return path.traversalProvider ? path.traversalProvider->CanTraverse(path, node) : node.Walkable();
}

std::uint64_t EnterCost(const Path& path, const GridGraphNode& node)
{
    return path.traversalProvider ? path.traversalProvider->GetTraversalCost(path, node) : node.Penalty();
}

std::uint64_t Estimate(const GridGraphNode& from, const GridGraphNode& to)
{
    const std::uint64_t dx = static_cast<std::uint64_t>(std::abs(from.X() - to.X()));
    const std::uint64_t dz = static_cast<std::uint64_t>(std::abs(from.Z() - to.Z()));
    const std::uint64_t diagonal = std::min(dx, dz);
    return GraphSearch::kStraightCost * (dx + dz)
        - (2 * GraphSearch::kStraightCost - GraphSearch::kDiagonalCost) * diagonal;
}

} // namespace

void GraphSearch::Prepare(std::size_t nodeCount)
{
    if (g.size() < nodeCount) {
        g.resize(nodeCount);
        parent.resize(nodeCount);
        seen.resize(nodeCount, 0);
        closed.resize(nodeCount, 0);
    }
    if (++generation == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        std::fill(closed.begin(), closed.end(), 0);
        generation = 1;
    }
    heap.clear();
    serial = 0;
}

void GraphSearch::Push(std::uint64_t f, std::uint64_t h, std::int32_t node)
{
    heap.push_back({f, h, serial++, node});
    std::push_heap(heap.begin(), heap.end(), Later{});
}

GraphSearch::Entry GraphSearch::Pop()
{
    std::pop_heap(heap.begin(), heap.end(), Later{});
    Entry entry = heap.back();
    heap.pop_back();
    return entry;
}

bool GraphSearch::FindPath(GridGraph& graph, GridGraphNode& start, GridGraphNode& end, const Path& path,
                           std::vector<GridGraphNode*>& nodes, std::uint64_t& cost)
{
    std::vector<GridGraphNode>& all = graph.Nodes();
    Prepare(all.size());
    const std::int32_t startIndex = start.Index();
    g[startIndex] = 0;
    parent[startIndex] = -1;
    seen[startIndex] = generation;
    Push(Estimate(start, end), Estimate(start, end), startIndex);
    bool found = false;
    while (!heap.empty()) {
        const Entry entry = Pop();
        if (closed[entry.node] == generation) {
            continue;
        }
        closed[entry.node] = generation;
        GridGraphNode& node = all[entry.node];
        if (&node == &end) {
            found = true;
            break;
        }
        const std::uint64_t base = g[entry.node];
        for (int direction = 0; direction < 8; ++direction) {
            if (!node.HasConnection(direction)) {
                continue;
            }
            GridGraphNode& next = *graph.GetNode(node.X() + GridGraph::kDirectionX[direction],
                                                 node.Z() + GridGraph::kDirectionZ[direction]);
            const std::int32_t nextIndex = next.Index();
            if (closed[nextIndex] == generation || !CanEnter(path, next)) {
                continue;
            }
            const std::uint64_t step = direction < 4 ? kStraightCost : kDiagonalCost;
            const std::uint64_t nextG = base + step + EnterCost(path, next);
            if (seen[nextIndex] != generation || nextG < g[nextIndex]) {
                seen[nextIndex] = generation;
                g[nextIndex] = nextG;
                parent[nextIndex] = entry.node;
                const std::uint64_t h = Estimate(next, end);
                Push(nextG + h, h, nextIndex);
            }
        }
    }
    nodes.clear();
    if (!found) {
        return false;
    }
    cost = g[end.Index()];
    for (std::int32_t at = end.Index(); at >= 0; at = parent[at]) {
        nodes.push_back(&all[at]);
    }
    std::reverse(nodes.begin(), nodes.end());
    return true;
}

void GraphSearch::Flood(GridGraph& graph, GridGraphNode& start, FloodPath& flood, std::vector<std::uint64_t>& costs,
                        std::vector<std::int32_t>& parents, std::vector<GridGraphNode*>& reached)
{
    std::vector<GridGraphNode>& all = graph.Nodes();
    Prepare(all.size());
    costs.assign(all.size(), FloodPath::kUnreached);
    parents.assign(all.size(), -1);
    reached.clear();
    const std::uint64_t limit = flood.maxCost.value_or(FloodPath::kUnreached - 1);
    costs[start.Index()] = 0;
    Push(0, 0, start.Index());
    while (!heap.empty()) {
        const Entry entry = Pop();
        if (closed[entry.node] == generation) {
            continue;
        }
        closed[entry.node] = generation;
        GridGraphNode& node = all[entry.node];
        reached.push_back(&node);
        const std::uint64_t base = costs[entry.node];
        for (int direction = 0; direction < 8; ++direction) {
            if (!node.HasConnection(direction)) {
                continue;
            }
            GridGraphNode& next = *graph.GetNode(node.X() + GridGraph::kDirectionX[direction],
                                                 node.Z() + GridGraph::kDirectionZ[direction]);
            const std::int32_t nextIndex = next.Index();
            if (closed[nextIndex] == generation || !CanEnter(flood, next)) {
                continue;
            }
            const std::uint64_t step = direction < 4 ? kStraightCost : kDiagonalCost;
            const std::uint64_t nextCost = base + step + EnterCost(flood, next);
            if (nextCost <= limit && nextCost < costs[nextIndex]) {
                costs[nextIndex] = nextCost;
                parents[nextIndex] = entry.node;
                Push(nextCost, 0, nextIndex);
            }
        }
    }
}

} // namespace Brasswick::Engine
