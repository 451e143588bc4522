/*
 * Finds cheapest routes over a grid graph, either from one node to another or outwards from one
 * node up to an optional cost limit. FindPath and Flood each pick one template variant per
 * request, so the inner loop carries no test for a provider or penalties the request does not use.
 * The chosen loop alternates PopFront, which takes a cheapest waiting node, with Expand, which
 * relaxes its neighbours and queues them through Link. The scratch arrays belong to the object and
 * are overwritten by the next search, so two searches must not run at once on one GraphSearch.
 */
#include "platform/pathfinding/GraphSearch.h"

#include "platform/pathfinding/FloodPath.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/ITraversalProvider.h"
#include "platform/pathfinding/Path.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace Brasswick::Engine {

namespace {

// Must be a power of two, because bucket numbers are taken with a mask. A step without enter cost
// raises a key by at most 28 (14 for the step, 14 in the estimate), which fits in 32 buckets.
constexpr std::size_t kFirstRingSize = 32;
// Indexed by direction: the first four entries of the graph's direction tables are straight, the
// last four diagonal. Reordering those tables would break this pairing.
constexpr std::array<std::uint64_t, 8> kStepCost{10, 10, 10, 10, 14, 14, 14, 14};
static_assert(kStepCost[0] == GraphSearch::kStraightCost && kStepCost[4] == GraphSearch::kDiagonalCost);

// Connections join walkable nodes only, so without a rule of its own a search needs no
// walkability test, and entering costs the node's penalty.
template <bool WithRule>
bool CanEnter(const Path& path, const GridGraphNode& node)
{
    if constexpr (WithRule) {
        return path.traversalProvider->CanTraverse(path, node);
    } else {
        (void)path;
        (void)node;
        return true;
    }
}

template <bool WithRule, bool Priced>
std::uint64_t EnterCost(const Path& path, const GridGraphNode& node)
{
    (void)path;
    (void)node;
    if constexpr (WithRule) {
        // The provider's cost replaces the node's penalty, so Priced has no effect when WithRule
        // is set. The cap bounds how far a neighbour's key can lie beyond the cursor, and with it
        // the ring a step can ask for: a cost of 70000 counts as 60000.
        return std::min<std::uint64_t>(path.traversalProvider->GetTraversalCost(path, node), GraphSearch::kMaxEnterCost);
    } else if constexpr (Priced) {
        return std::min<std::uint64_t>(node.Penalty(), GraphSearch::kMaxEnterCost);
    } else {
        return 0;
    }
}

std::array<std::int32_t, 8> Offsets(const GridGraph& graph)
{
    std::array<std::int32_t, 8> offsets{};
    for (int direction = 0; direction < 8; ++direction) {
        // Index distance to each neighbour in row order. With a width of 100, direction 0 (0,-1)
        // gives -100 and direction 5 (+1,+1) gives 101.
        offsets[direction] = GridGraph::kDirectionX[direction] + GridGraph::kDirectionZ[direction] * graph.Width();
    }
    return offsets;
}

// On open ground (all eight connections), the neighbours a step from `at` could make cheaper,
// found without a branch per neighbour: on a grid that test is a coin toss the processor
// cannot guess, and this is where a search spends most of its time.
unsigned CheaperNeighbours(const std::uint64_t* costs, std::int32_t at, std::uint64_t base,
                           const std::array<std::int32_t, 8>& offsets)
{
    unsigned cheaper = 0;
    for (int direction = 0; direction < 8; ++direction) {
        // No bounds test here, so the caller must know that all eight neighbours exist. With base
        // 20, a straight neighbour costing 35 sets its bit (35 > 30), while one costing 30 does
        // not.
        cheaper |= static_cast<unsigned>(costs[at + offsets[direction]] > base + kStepCost[direction]) << direction;
    }
    return cheaper;
}

std::uint64_t Estimate(const GridGraphNode& from, const GridGraphNode& to)
{
    const std::uint64_t dx = static_cast<std::uint64_t>(std::abs(from.X() - to.X()));
    const std::uint64_t dz = static_cast<std::uint64_t>(std::abs(from.Z() - to.Z()));
    const std::uint64_t diagonal = std::min(dx, dz);
    // Counts every cell as a straight step, then takes 6 off for each pair a diagonal replaces.
    // For dx 5 and dz 2 that is 70 - 12 = 58, the same as two diagonals and three straights.
    return GraphSearch::kStraightCost * (dx + dz)
        - (2 * GraphSearch::kStraightCost - GraphSearch::kDiagonalCost) * diagonal;
}

} // namespace

GraphSearch::Queue GraphSearch::Prepare(std::size_t nodeCount)
{
    // The arrays only grow, so a smaller graph uses their front part. Old contents may stay in
    // keys and the links, since Link writes a node's entries before they are read.
    if (g.size() < nodeCount) {
        g.resize(nodeCount);
        parent.resize(nodeCount);
        keys.resize(nodeCount);
        nextInBucket.resize(nodeCount);
        previousInBucket.resize(nodeCount);
    }
    if (heads.empty()) {
        heads.resize(kFirstRingSize);
    }
    // A search that stops at its goal leaves nodes waiting; their stale indices must go before the
    // next one starts.
    std::fill(heads.begin(), heads.end(), -1);
    Queue queue;
    queue.heads = heads.data();
    queue.mask = heads.size() - 1;
    queue.keys = keys.data();
    queue.next = nextInBucket.data();
    queue.previous = previousInBucket.data();
    return queue;
}

void GraphSearch::Grow(Queue& queue, std::uint64_t span)
{
    std::vector<std::int32_t> waiting;
    waiting.reserve(queue.queued);
    // Each bucket is read front to back and relinked back to front below. Link puts a node at the
    // front, so this keeps the order among equal keys.
    for (std::int32_t head : heads) {
        for (std::int32_t at = head; at >= 0; at = queue.next[at]) {
            waiting.push_back(at);
        }
    }
    // A power of two above the span: 40 gives 64 buckets. The waiting keys fitted the smaller
    // ring, so relinking them cannot call Grow again.
    heads.assign(std::bit_ceil(span + 1), -1);
    queue.heads = heads.data();
    queue.mask = heads.size() - 1;
    queue.queued = 0;
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        Link(queue, *it, queue.keys[*it]);
    }
}

void GraphSearch::Link(Queue& queue, std::int32_t node, std::uint64_t key)
{
    // Keys never fall below the cursor (see the class comment); the clamp only guards the
    // queue's order should a caller break that.
    key = std::max(key, queue.cursor);
    if (key - queue.cursor > queue.mask) {
        Grow(queue, key - queue.cursor);
    }
    queue.keys[node] = key;
    // Taken only after a possible Grow, which may move the heads to other memory.
    std::int32_t& head = queue.heads[key & queue.mask];
    queue.next[node] = head;
    queue.previous[node] = -1;
    if (head >= 0) {
        queue.previous[head] = node;
    }
    head = node;
    ++queue.queued;
}

void GraphSearch::Unlink(Queue& queue, std::int32_t node)
{
    const std::int32_t next = queue.next[node];
    const std::int32_t previous = queue.previous[node];
    if (previous >= 0) {
        queue.next[previous] = next;
    } else {
        // No predecessor means the node heads its bucket, which is found from its stored key.
        // Unlink must therefore run before Link overwrites that key.
        queue.heads[queue.keys[node] & queue.mask] = next;
    }
    if (next >= 0) {
        queue.previous[next] = previous;
    }
    --queue.queued;
}

std::int32_t GraphSearch::PopFront(Queue& queue)
{
    // The queue must not be empty, or this would never end. Waiting keys lie within one turn of
    // the ring from the cursor, so the first filled bucket holds the smallest key.
    while (queue.heads[queue.cursor & queue.mask] < 0) {
        ++queue.cursor;
    }
    std::int32_t& head = queue.heads[queue.cursor & queue.mask];
    const std::int32_t node = head;
    head = queue.next[node];
    if (head >= 0) {
        // The new front needs -1 here, as Unlink recognises a bucket's head by it.
        queue.previous[head] = -1;
    }
    --queue.queued;
    return node;
}

template <bool WithRule, bool Priced, class Heuristic>
void GraphSearch::Expand(Queue& queue, GridGraphNode* all, const std::array<std::int32_t, 8>& offsets,
                         std::uint64_t* costs, std::int32_t* parents, std::int32_t at, const Path& path,
                         std::uint64_t limit, Heuristic estimate)
{
    const GridGraphNode& node = all[at];
    const std::uint64_t base = costs[at];
    // Connections in direction order; a connection always leads inside the graph.
    unsigned candidates = node.ConnectionBits();
    if (candidates == 0xFFu) {
        candidates = CheaperNeighbours(costs, at, base, offsets);
    }
    // Clearing the lowest set bit each round visits directions in rising order: bits 0b00100010
    // give direction 1, then 5.
    for (unsigned bits = candidates; bits != 0; bits &= bits - 1) {
        const int direction = std::countr_zero(bits);
        const std::int32_t nextIndex = at + offsets[direction];
        const std::uint64_t step = base + kStepCost[direction];
        const std::uint64_t current = costs[nextIndex];
        // The estimate changes between neighbours by no more than the step's cost, so a taken node
        // passes this test and is not queued twice. That replaces a separate closed list. It also
        // spares the provider calls that could not matter.
        if (current <= step) {
            continue;  // taken, or already as cheap as this step could make it
        }
        GridGraphNode& next = all[nextIndex];
        if (!CanEnter<WithRule>(path, next)) {
            continue;
        }
        const std::uint64_t nextCost = step + EnterCost<WithRule, Priced>(path, next);
        // Compared again because the enter cost can undo the gain: with base 20, a straight step
        // is 30, but a penalty of 15 makes it 45, no better than a current 40.
        if (nextCost <= limit && nextCost < current) {
            // Taken nodes cost at most `base`, so a reached one is still waiting.
            if (current != FloodPath::kUnreached) {
                Unlink(queue, nextIndex);
            }
            costs[nextIndex] = nextCost;
            parents[nextIndex] = at;
            Link(queue, nextIndex, nextCost + estimate(next));
        }
    }
}

template <bool WithRule, bool Priced>
bool GraphSearch::Search(GridGraph& graph, GridGraphNode& start, GridGraphNode& end, const Path& path)
{
    GridGraphNode* all = graph.Nodes().data();
    Queue queue = Prepare(graph.Nodes().size());
    const std::array<std::int32_t, 8> offsets = Offsets(graph);
    // Unreached nodes cost the most there is, so one comparison tells whether a step helps.
    std::fill(g.begin(), g.begin() + static_cast<std::ptrdiff_t>(graph.Nodes().size()), FloodPath::kUnreached);
    std::uint64_t* cost = g.data();
    std::int32_t* from = parent.data();
    const std::int32_t startIndex = start.Index();
    const std::int32_t endIndex = end.Index();
    cost[startIndex] = 0;
    // Ends the walk back in FindPath. Other parents are not reset, so they mean something only for
    // nodes this search has reached.
    from[startIndex] = -1;
    Link(queue, startIndex, Estimate(start, end));
    while (queue.queued > 0) {
        const std::int32_t at = PopFront(queue);
        // Tested when the end is taken, not when it is first reached, since a cheaper route to it
        // may still turn up while it waits.
        if (at == endIndex) {
            return true;
        }
        // A taken node already has its best cost: the estimate never lets it improve.
        Expand<WithRule, Priced>(queue, all, offsets, cost, from, at, path, FloodPath::kUnreached - 1,
                                 [&end](const GridGraphNode& next) { return Estimate(next, end); });
    }
    return false;
}

bool GraphSearch::FindPath(GridGraph& graph, GridGraphNode& start, GridGraphNode& end, const Path& path,
                           std::vector<GridGraphNode*>& nodes, std::uint64_t& cost)
{
    nodes.clear();
    bool found = false;
    if (path.traversalProvider) {
        found = Search<true, true>(graph, start, end, path);
    } else if (graph.HasPenalties()) {
        found = Search<false, true>(graph, start, end, path);
    } else {
        found = Search<false, false>(graph, start, end, path);
    }
    // On failure the node list stays empty and `cost` is left as the caller had it.
    if (!found) {
        return false;
    }
    std::vector<GridGraphNode>& all = graph.Nodes();
    cost = g[end.Index()];
    std::size_t length = 0;
    // Parents lead from end to start, so the first walk counts and the second fills from the back.
    // When start and end are the same node, the list holds that node and the cost is 0.
    for (std::int32_t at = end.Index(); at >= 0; at = parent[at]) {
        ++length;
    }
    nodes.resize(length);
    for (std::int32_t at = end.Index(); at >= 0; at = parent[at]) {
        nodes[--length] = &all[at];
    }
    return true;
}

template <bool WithRule, bool Priced>
void GraphSearch::Spread(GridGraph& graph, GridGraphNode& start, FloodPath& flood, std::uint64_t* costs,
                         std::int32_t* parents, GridGraphNode** reached, std::size_t& reachedCount)
{
    GridGraphNode* all = graph.Nodes().data();
    Queue queue = Prepare(graph.Nodes().size());
    const std::array<std::int32_t, 8> offsets = Offsets(graph);
    const std::uint64_t limit = flood.maxCost.value_or(FloodPath::kUnreached - 1);
    costs[start.Index()] = 0;
    Link(queue, start.Index(), 0);
    std::size_t count = 0;
    while (queue.queued > 0) {
        const std::int32_t at = PopFront(queue);
        // A node is taken at most once, so a buffer of one slot per graph node suffices, and the
        // nodes land in order of rising cost, start first.
        reached[count++] = &all[at];
        Expand<WithRule, Priced>(queue, all, offsets, costs, parents, at, flood, limit,
                                 [](const GridGraphNode&) { return std::uint64_t{0}; });
    }
    reachedCount = count;
}

void GraphSearch::Flood(GridGraph& graph, GridGraphNode& start, FloodPath& flood, std::vector<std::uint64_t>& costs,
                        std::vector<std::int32_t>& parents, std::vector<GridGraphNode*>& reached)
{
    const std::size_t count = graph.Nodes().size();
    costs.assign(count, FloodPath::kUnreached);
    parents.assign(count, -1);
    reached.resize(count);
    std::size_t reachedCount = 0;
    if (flood.traversalProvider) {
        Spread<true, true>(graph, start, flood, costs.data(), parents.data(), reached.data(), reachedCount);
    } else if (graph.HasPenalties()) {
        Spread<false, true>(graph, start, flood, costs.data(), parents.data(), reached.data(), reachedCount);
    } else {
        Spread<false, false>(graph, start, flood, costs.data(), parents.data(), reached.data(), reachedCount);
    }
    // Drops the slots beyond the nodes actually taken; the buffer was sized for the whole graph.
    reached.resize(reachedCount);
}

} // namespace Brasswick::Engine
