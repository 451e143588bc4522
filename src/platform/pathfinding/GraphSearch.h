#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Brasswick::Engine {

class FloodPath;
class GridGraph;
class GridGraphNode;
class ITraversalProvider;
class Path;

// The searches behind path and flood requests, with integer costs: 10 per straight step, 14
// per diagonal one, plus the traversal cost of the node entered. The open list orders by
// total estimate, then by remaining estimate, then first come first served; neighbours are
// visited in the graph's direction order, so equal inputs give equal paths. Scratch memory
// is kept between searches.
class GraphSearch {
public:
    static constexpr std::uint32_t kStraightCost = 10;
    static constexpr std::uint32_t kDiagonalCost = 14;

    // A* from start to end. True with the node list (start first) and its cost when reached.
    bool FindPath(GridGraph& graph, GridGraphNode& start, GridGraphNode& end, const Path& path,
                  std::vector<GridGraphNode*>& nodes, std::uint64_t& cost);
    // Cheapest cost and parent of every node reachable from start, into the flood's tables.
    void Flood(GridGraph& graph, GridGraphNode& start, FloodPath& flood, std::vector<std::uint64_t>& costs,
               std::vector<std::int32_t>& parents, std::vector<GridGraphNode*>& reached);

private:
    struct Entry {
        std::uint64_t f;
        std::uint64_t h;
        std::uint32_t serial;
        std::int32_t node;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const
        {
            if (a.f != b.f) return a.f > b.f;
            if (a.h != b.h) return a.h > b.h;
            return a.serial > b.serial;
        }
    };

    void Prepare(std::size_t nodeCount);
    void Push(std::uint64_t f, std::uint64_t h, std::int32_t node);
    Entry Pop();

    std::vector<std::uint64_t> g;
    std::vector<std::int32_t> parent;
    std::vector<std::uint32_t> seen;
    std::vector<std::uint32_t> closed;
    std::vector<Entry> heap;
    std::uint32_t generation = 0;
    std::uint32_t serial = 0;
};

} // namespace Brasswick::Engine
