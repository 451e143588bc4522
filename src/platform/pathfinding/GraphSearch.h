#pragma once

#include <array>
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
// per diagonal one, plus the traversal cost of the node entered (capped at kMaxEnterCost).
// The estimate (octile distance in the same units) never exceeds a step's cost, so the keys
// a search takes out of its open list never decrease, and every key waiting lies within one
// step's cost of the last one taken. The open list is therefore a ring of buckets, one per
// key, that grows to the largest step cost met, each bucket a linked list through the nodes
// (a cheaper route moves a node to another bucket): far cheaper than a heap. Equal keys come
// out last in, first out, and neighbours are visited in the graph's direction order, so
// equal inputs give equal paths. Scratch memory is kept between searches.
class GraphSearch {
public:
    static constexpr std::uint32_t kStraightCost = 10;
    static constexpr std::uint32_t kDiagonalCost = 14;
    static constexpr std::uint32_t kMaxEnterCost = 60000;

    // A* from start to end. True with the node list (start first) and its cost when reached.
    bool FindPath(GridGraph& graph, GridGraphNode& start, GridGraphNode& end, const Path& path,
                  std::vector<GridGraphNode*>& nodes, std::uint64_t& cost);
    // Cheapest cost and parent of every node reachable from start, into the flood's tables.
    void Flood(GridGraph& graph, GridGraphNode& start, FloodPath& flood, std::vector<std::uint64_t>& costs,
               std::vector<std::int32_t>& parents, std::vector<GridGraphNode*>& reached);

private:
    // The open list's working view: raw pointers into the scratch arrays, so the hot loops
    // keep them in registers. Valid until the ring grows (Grow refreshes it).
    struct Queue {
        std::int32_t* heads = nullptr;
        std::uint64_t mask = 0;
        std::uint64_t* keys = nullptr;
        std::int32_t* next = nullptr;
        std::int32_t* previous = nullptr;
        std::uint64_t cursor = 0;
        std::size_t queued = 0;
    };

    Queue Prepare(std::size_t nodeCount);
    void Grow(Queue& queue, std::uint64_t span);
    inline void Link(Queue& queue, std::int32_t node, std::uint64_t key);
    static inline void Unlink(Queue& queue, std::int32_t node);
    static inline std::int32_t PopFront(Queue& queue);
    // WithRule: the path has a traversal provider; Priced: its graph has penalties.
    // Relaxes the connections of node `at`: a neighbour this step makes cheaper, that the path
    // lets in and whose new cost stays within `limit`, takes the new cost and parent and waits
    // at that cost plus `estimate(neighbour)`.
    template <bool WithRule, bool Priced, class Heuristic>
    void Expand(Queue& queue, GridGraphNode* all, const std::array<std::int32_t, 8>& offsets, std::uint64_t* costs,
                std::int32_t* parents, std::int32_t at, const Path& path, std::uint64_t limit, Heuristic estimate);
    template <bool WithRule, bool Priced>
    bool Search(GridGraph& graph, GridGraphNode& start, GridGraphNode& end, const Path& path);
    template <bool WithRule, bool Priced>
    void Spread(GridGraph& graph, GridGraphNode& start, FloodPath& flood, std::uint64_t* costs,
                std::int32_t* parents, GridGraphNode** reached, std::size_t& reachedCount);

    std::vector<std::uint64_t> g;
    std::vector<std::int32_t> parent;
    // Bucket k lists the waiting nodes whose key is k modulo the ring's size (-1: none).
    std::vector<std::int32_t> heads;
    std::vector<std::uint64_t> keys;
    std::vector<std::int32_t> nextInBucket;
    std::vector<std::int32_t> previousInBucket;
};

} // namespace Brasswick::Engine
