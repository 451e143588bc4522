/*
 * Checks path requests, floods, line casts and graph updates on one walled grid, comparing costs
 * with a slow, independent calculation. The fixture feeds the same layout to that calculation and
 * to the graph, so a change made to one, such as a penalty, must be repeated in the other. Routes
 * are judged by legality and total cost, because several can be equally short. Failed requests
 * come back as error text in the result object, and the tests read it there.
 */
#include "WalledGrid.h"

#include "platform/core/Application.h"
#include "platform/pathfinding/FloodPath.h"
#include "platform/pathfinding/ITraversalProvider.h"
#include "platform/pathfinding/Path.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>

using namespace Brasswick::Engine;

namespace {

// Marks a cell that was not reached. Flood costs are compared with it directly, so it must equal
// what FloodPath reports for such cells.
constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

// Costs from `start` to every cell, by plain relaxation until nothing changes, over moves
// derived from the layout alone (not from the graph's connections).
struct Oracle {
    // Indexed as rows[z][x], with a dot for open floor.
    std::vector<std::string> rows;
    std::set<std::pair<int, int>> forbidden;
    // Extra cost of entering a cell, stored at z * kSize + x.
    std::vector<std::uint32_t> penalty = std::vector<std::uint32_t>(WalledGrid::kSize * WalledGrid::kSize, 0);

    bool Open(int x, int z) const
    {
        // The range checks come before the lookup because the relaxation asks about neighbours off
        // the grid, such as x = -1.
        return x >= 0 && z >= 0 && x < WalledGrid::kSize && z < WalledGrid::kSize && rows[z][x] == '.';
    }
    // Forbidden cells cannot be entered, but only walls close a diagonal's corners.
    bool Adjacent(int x, int z, int nx, int nz) const
    {
        const int dx = nx - x;
        const int dz = nz - z;
        // Only the cell being entered is tested against the forbidden set, so a route may begin on
        // a forbidden cell.
        if ((dx == 0 && dz == 0) || std::abs(dx) > 1 || std::abs(dz) > 1 || !Open(x, z) || !Open(nx, nz)
            || forbidden.count({nx, nz})) {
            return false;
        }
        // A diagonal needs both cells beside it open: going from (0, 0) to (1, 1) requires (1, 0)
        // and (0, 1).
        return dx == 0 || dz == 0 || (Open(x + dx, z) && Open(x, z + dz));
    }
    std::uint64_t Step(int x, int z, int nx, int nz) const
    {
        // A straight step costs 10 and a diagonal 14, plus the penalty of the cell entered. A
        // diagonal into a cell with penalty 25 costs 39, and the penalty of the start cell is not
        // charged.
        return (x != nx && z != nz ? 14u : 10u) + penalty[nz * WalledGrid::kSize + nx];
    }
    std::vector<std::uint64_t> CostsFrom(int sx, int sz) const
    {
        const int n = WalledGrid::kSize;
        std::vector<std::uint64_t> cost(n * n, kNone);
        cost[sz * n + sx] = 0;
        // Sweeps the whole grid again after any improvement. It ends because no step has a
        // negative cost, so costs can only fall towards the shortest ones.
        for (bool changed = true; changed;) {
            changed = false;
            for (int z = 0; z < n; ++z) {
                for (int x = 0; x < n; ++x) {
                    // Needed before the addition below: adding 10 to the largest 64-bit value
                    // would wrap round to a tiny cost.
                    if (cost[z * n + x] == kNone) continue;
                    for (int dz = -1; dz <= 1; ++dz) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            if (!Adjacent(x, z, x + dx, z + dz)) continue;
                            const std::uint64_t c = cost[z * n + x] + Step(x, z, x + dx, z + dz);
                            // The index is in range because Adjacent has already refused
                            // neighbours off the grid.
                            std::uint64_t& target = cost[(z + dz) * n + x + dx];
                            if (c < target) {
                                target = c;
                                changed = true;
                            }
                        }
                    }
                }
            }
        }
        return cost;
    }
    // The route is a chain of legal moves from start to end whose cost is the reported one.
    void ExpectValid(const Path& path, int sx, int sz, int ex, int ez) const
    {
        // Stops this method before front and back are called on an empty list. The size check
        // below likewise guards the indexing of vectorPath in the loop.
        ASSERT_FALSE(path.nodes.empty());
        EXPECT_EQ(path.nodes.front()->X(), sx);
        EXPECT_EQ(path.nodes.front()->Z(), sz);
        EXPECT_EQ(path.nodes.back()->X(), ex);
        EXPECT_EQ(path.nodes.back()->Z(), ez);
        ASSERT_EQ(path.vectorPath.size(), path.nodes.size());
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < path.nodes.size(); ++i) {
            EXPECT_EQ(path.vectorPath[i], path.nodes[i]->Position());
            if (i == 0) continue;
            const GridGraphNode& a = *path.nodes[i - 1];
            const GridGraphNode& b = *path.nodes[i];
            EXPECT_TRUE(Adjacent(a.X(), a.Z(), b.X(), b.Z())) << "illegal step at " << i;
            sum += Step(a.X(), a.Z(), b.X(), b.Z());
        }
        EXPECT_EQ(sum, path.totalCost);
    }
};

class PathRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oracle.rows = WalledGrid::Layout();
        source = WalledGrid::Source(oracle.rows);
        pathfinder.SetScanSource(source);
        graph = pathfinder.AddGridGraph(WalledGrid::Settings());
        // Runs after the source is set and the graph added, since the scan reads one to fill in
        // the other.
        pathfinder.Scan();
    }

    // Asks for a path between two cell centres, limited to the fixture's graph. Failures are
    // returned in the path and not asserted here, as some tests expect them.
    Path Request(int sx, int sz, int ex, int ez, const ITraversalProvider* provider = nullptr)
    {
        Path path(WalledGrid::Cell(sx, sz), WalledGrid::Cell(ex, ez));
        path.nearestNodeConstraint.graphMask = graph->Mask();
        path.traversalProvider = provider;
        pathfinder.ComputePath(path);
        return path;
    }

    Oracle oracle;
    std::shared_ptr<HeightMapScanSource> source;
    Pathfinder pathfinder;
    std::shared_ptr<GridGraph> graph;
};

// Forbids one column except a gap, and makes one cell dear.
class ColumnRule : public ITraversalProvider {
public:
    bool CanTraverse(const Path& path, const GridGraphNode& node) const override
    {
        return (node.X() != 5 || node.Z() == 0) && DefaultCanTraverse(path, node);
    }
    std::uint32_t GetTraversalCost(const Path& path, const GridGraphNode& node) const override
    {
        return (node.X() == 5 && node.Z() == 0 ? 7u : 0u) + DefaultTraversalCost(path, node);
    }
};

} // namespace

TEST_F(PathRequestTest, MatchesBruteForceShortestCosts)
{
    // Set after the scan, and copied into the oracle so that both charge the same amounts.
    graph->GetNode(14, 3)->SetPenalty(25);
    graph->GetNode(15, 3)->SetPenalty(3);
    oracle.penalty[3 * WalledGrid::kSize + 14] = 25;
    oracle.penalty[3 * WalledGrid::kSize + 15] = 3;

    struct Pair { int sx, sz, ex, ez; };
    // The fixed pairs include a start equal to its end, an end inside the sealed room and two
    // cells on either side of a wall. The last pair crosses the penalised cells: straight on costs
    // 6 * 10 + 25 + 3 = 88, while stepping around by two diagonals costs 2 * 14 + 4 * 10 = 68
    // where the floor is open.
    std::vector<Pair> pairs = {{0, 0, 29, 29}, {0, 0, 0, 0}, {2, 2, 24, 15}, {29, 29, 0, 0}, {8, 0, 10, 0}, {12, 3, 18, 3}};
    std::uint32_t seed = 99;
    // A fixed seed and unsigned wrap-around give the same pairs on each run. The shift drops the
    // low bits, which repeat quickly in this kind of generator.
    auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return static_cast<int>((seed >> 10) % WalledGrid::kSize); };
    while (pairs.size() < 40) {
        const Pair p{next(), next(), next(), next()};
        // Both ends must be open, since the oracle neither enters nor leaves a wall cell. Drawing
        // goes on until there are 40 pairs, counting the six fixed ones.
        if (oracle.Open(p.sx, p.sz) && oracle.Open(p.ex, p.ez)) pairs.push_back(p);
    }
    for (const Pair& p : pairs) {
        SCOPED_TRACE(testing::Message() << "(" << p.sx << "," << p.sz << ") to (" << p.ex << "," << p.ez << ")");
        const std::uint64_t expected = oracle.CostsFrom(p.sx, p.sz)[p.ez * WalledGrid::kSize + p.ex];
        const Path path = Request(p.sx, p.sz, p.ex, p.ez);
        if (expected == kNone) {
            EXPECT_TRUE(path.HasError());
            EXPECT_TRUE(path.nodes.empty() && path.vectorPath.empty());
            continue;
        }
        ASSERT_FALSE(path.HasError()) << path.error;
        EXPECT_EQ(path.totalCost, expected);
        oracle.ExpectValid(path, p.sx, p.sz, p.ex, p.ez);
        // The same request again gives the very same route.
        EXPECT_EQ(Request(p.sx, p.sz, p.ex, p.ez).nodes, path.nodes);
    }
    // The sealed room is reached by nothing.
    const Path sealed = Request(0, 0, 24, 15);
    EXPECT_TRUE(sealed.HasError());
    EXPECT_NE(sealed.error.find("no path"), std::string::npos);
}

// The effective points move to the centre and height of the cell below them, so the start's height
// of 3.0 is dropped, while the original point keeps it.
TEST_F(PathRequestTest, KeepsRequestedPointsAndSnapsEffectiveOnes)
{
    Path path({0.2f, 3.0f, 0.9f}, {29.7f, 0.0f, 29.1f});
    pathfinder.ComputePath(path);
    ASSERT_FALSE(path.HasError()) << path.error;
    EXPECT_EQ(path.originalStartPoint, glm::vec3(0.2f, 3.0f, 0.9f));
    EXPECT_EQ(path.startPoint, WalledGrid::Cell(0, 0));
    EXPECT_EQ(path.endPoint, WalledGrid::Cell(29, 29));
    EXPECT_TRUE(path.IsDone());
}

TEST_F(PathRequestTest, BadRequestsComeBackAsErrors)
{
    // A start beside the grid fails the request, although GetNearest can still find a node for
    // such a point.
    Path offGrid({-3.0f, 0.0f, 4.0f}, WalledGrid::Cell(3, 3));
    pathfinder.ComputePath(offGrid);
    EXPECT_NE(offGrid.error.find("start"), std::string::npos);

    Path wrongMask(WalledGrid::Cell(0, 0), WalledGrid::Cell(3, 3));
    // Names slot 5, while the fixture's only graph is in slot 0.
    wrongMask.nearestNodeConstraint.graphMask = 1u << 5;
    pathfinder.ComputePath(wrongMask);
    EXPECT_TRUE(wrongMask.HasError());

    // A request on a removed graph: its mask bit names nothing any more.
    const std::uint32_t mask = graph->Mask();
    pathfinder.RemoveGraph(graph.get());
    Path removed(WalledGrid::Cell(0, 0), WalledGrid::Cell(3, 3));
    removed.nearestNodeConstraint.graphMask = mask;
    pathfinder.ComputePath(removed);
    EXPECT_TRUE(removed.HasError());
    EXPECT_TRUE(removed.nodes.empty());
}

TEST_F(PathRequestTest, TraversalProviderForbidsCellsAndAddsCost)
{
    for (int z = 0; z < WalledGrid::kSize; ++z) {
        // Repeats the rule of ColumnRule for the oracle: column 5 is closed except at z 0, and
        // index 5 of the penalty table is the cell (5, 0).
        if (z != 0) oracle.forbidden.insert({5, z});
    }
    oracle.penalty[5] = 7;
    const ColumnRule rule;
    // The straight way would cost 5 * 10 = 50. Through the gap, over open floor, it is three
    // diagonals, the extra 7, two diagonals and a straight step: 42 + 7 + 28 + 10 = 87.
    const Path path = Request(2, 3, 7, 3, &rule);
    ASSERT_FALSE(path.HasError()) << path.error;
    EXPECT_EQ(path.totalCost, oracle.CostsFrom(2, 3)[3 * WalledGrid::kSize + 7]);
    oracle.ExpectValid(path, 2, 3, 7, 3);
    bool throughGap = false;
    for (const GridGraphNode* node : path.nodes) throughGap = throughGap || (node->X() == 5 && node->Z() == 0);
    EXPECT_TRUE(throughGap);

    // The default answers, called directly, are the plain rule.
    const ITraversalProvider plain;
    EXPECT_EQ(Request(2, 3, 7, 3, &plain).nodes, Request(2, 3, 7, 3).nodes);
}

TEST_F(PathRequestTest, BoxUpdateAppliesAtFlushAndAtTheNextFrame)
{
    // Close the gap at the top of the first wall (x 9, z 24..29), one zero-size box per cell.
    const Path open = Request(0, 0, 12, 0);
    ASSERT_FALSE(open.HasError());
    const std::uint64_t before = open.totalCost;
    for (int z = 24; z < WalledGrid::kSize; ++z) {
        GraphUpdateObject close;
        close.bounds.center = WalledGrid::Cell(9, z);  // zero size: the cell under the point
        // Without a physics check, the walkability given below is applied as it stands.
        close.updatePhysics = false;
        close.modifyWalkability = true;
        close.setWalkability = false;
        close.graphMask = graph->Mask();
        pathfinder.UpdateGraphs(close);
    }
    EXPECT_EQ(pathfinder.PendingUpdateCount(), 6u);
    EXPECT_EQ(Request(0, 0, 12, 0).totalCost, before);  // queued, not applied yet
    pathfinder.FlushGraphUpdates();
    EXPECT_EQ(pathfinder.PendingUpdateCount(), 0u);
    EXPECT_FALSE(graph->GetNode(9, 24)->Walkable());
    // Closing a cell also cuts the link from its neighbour, which lies outside the update's box.
    EXPECT_FALSE(graph->GetNode(8, 24)->HasConnection(1));
    EXPECT_TRUE(Request(0, 0, 12, 0).HasError());

    // A re-check of physics over one cell's bounds gives it back, alone.
    GraphUpdateObject rescan;
    // The box is one cell wide, so its neighbours keep the closed state set above. The physics
    // check is left on here, and the scan source still has this cell open.
    rescan.bounds = {WalledGrid::Cell(9, 26), {1.0f, 100.0f, 1.0f}};
    rescan.graphMask = graph->Mask();
    pathfinder.UpdateGraphs(rescan);
    pathfinder.FlushGraphUpdates();
    EXPECT_TRUE(graph->GetNode(9, 26)->Walkable());
    EXPECT_FALSE(graph->GetNode(9, 25)->Walkable());
    EXPECT_FALSE(graph->GetNode(9, 27)->Walkable());
    EXPECT_FALSE(Request(0, 0, 12, 0).HasError());

    // On a scene object the path finder applies what is queued in its next frame, and the
    // mask keeps the update off other graphs.
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Paths");
    auto* live = scene->CreateGameObject("Pathfinding")->AddComponent<Pathfinder>();
    EXPECT_EQ(Pathfinder::Active(), live);
    live->SetScanSource(source);  // the room's walls come from the height map, not colliders
    auto first = live->AddGridGraph(WalledGrid::Settings("A"));
    auto second = live->AddGridGraph(WalledGrid::Settings("B"));
    live->Scan();
    GraphUpdateObject block;
    block.bounds.center = WalledGrid::Cell(4, 4);
    // The value to set is left at its default, which closes the cell.
    block.modifyWalkability = true;
    block.graphMask = second->Mask();
    live->UpdateGraphs(block);
    app.Tick();
    EXPECT_TRUE(first->GetNode(4, 4)->Walkable());
    EXPECT_FALSE(second->GetNode(4, 4)->Walkable());
}

TEST_F(PathRequestTest, FloodCostsAndTraceToUnreachablePoint)
{
    FloodPath flood(WalledGrid::Cell(0, 0));
    flood.nearestNodeConstraint.graphMask = graph->Mask();
    pathfinder.ComputeFlood(flood);
    ASSERT_FALSE(flood.HasError()) << flood.error;
    const std::vector<std::uint64_t> costs = oracle.CostsFrom(0, 0);
    for (int z = 0; z < WalledGrid::kSize; ++z) {
        for (int x = 0; x < WalledGrid::kSize; ++x) {
            // Covers walls and the sealed room too, where both sides must report the unreached
            // value.
            EXPECT_EQ(flood.CostTo(*graph->GetNode(x, z)), costs[z * WalledGrid::kSize + x]) << x << "," << z;
        }
    }
    EXPECT_EQ(flood.ReachedNodes().front(), graph->GetNode(0, 0));
    EXPECT_EQ(flood.ParentOf(*graph->GetNode(0, 0)), nullptr);

    // Inside the sealed room: the trace ends at the reachable cell nearest the point, and
    // runs from it back to the flood's start.
    const glm::vec3 target = WalledGrid::Cell(24, 15);
    const Path trace = pathfinder.TraceFlood(flood, target);
    ASSERT_FALSE(trace.HasError()) << trace.error;
    const GridGraphNode* reachedEnd = trace.nodes.front();
    float nearest = std::numeric_limits<float>::infinity();
    // Searches the reached nodes by squared distance. The distances are compared, not the nodes,
    // because two cells may be equally near.
    for (const GridGraphNode* node : flood.ReachedNodes()) {
        nearest = std::min(nearest, glm::dot(node->Position() - target, node->Position() - target));
    }
    EXPECT_FLOAT_EQ(glm::dot(reachedEnd->Position() - target, reachedEnd->Position() - target), nearest);
    EXPECT_EQ(trace.nodes.back(), graph->GetNode(0, 0));
    EXPECT_EQ(trace.totalCost, costs[reachedEnd->Z() * WalledGrid::kSize + reachedEnd->X()]);
    // The trace runs from the reached cell back to the flood's start, so it is turned round before
    // it is checked as a route from (0, 0).
    Path forward = trace;
    std::reverse(forward.nodes.begin(), forward.nodes.end());
    std::reverse(forward.vectorPath.begin(), forward.vectorPath.end());
    oracle.ExpectValid(forward, 0, 0, reachedEnd->X(), reachedEnd->Z());

    // A cost limit stops the flood.
    FloodPath near(WalledGrid::Cell(0, 0));
    near.maxCost = 20;
    pathfinder.ComputeFlood(near);
    for (const GridGraphNode* node : near.ReachedNodes()) {
        EXPECT_LE(near.CostTo(*node), 20u);
    }
    // Three straight steps cost 30, over the limit of 20, and (2, 0) at exactly 20 is still within
    // it.
    EXPECT_FALSE(near.HasPathTo(*graph->GetNode(3, 0)));

    FloodPath off({-10.0f, 0.0f, -10.0f});
    pathfinder.ComputeFlood(off);
    EXPECT_TRUE(off.HasError());
    // A failed flood has no costs to follow, so tracing it fails as well.
    EXPECT_TRUE(pathfinder.TraceFlood(off, target).HasError());
}

TEST_F(PathRequestTest, LinecastStopsAtWallsAndReportsBadStart)
{
    const LinecastResult clear = graph->Linecast(WalledGrid::Cell(0, 25), WalledGrid::Cell(8, 25));
    EXPECT_FALSE(clear.blocked);
    // The trace includes both end cells, so x 0 to 8 gives nine nodes.
    ASSERT_EQ(clear.trace.size(), 9u);
    EXPECT_EQ(clear.trace.back(), graph->GetNode(8, 25));

    // Across the wall at x 9 (cells 9 to 10 in world x).
    const LinecastResult wall = graph->Linecast(WalledGrid::Cell(2, 5), WalledGrid::Cell(15, 5), graph->GetNode(2, 5));
    EXPECT_TRUE(wall.blocked);
    EXPECT_TRUE(wall.error.empty());
    // The hit node is the last cell the line could stand on, not the wall cell. The hit point lies
    // on the border between them, at x 9.
    EXPECT_EQ(wall.hitNode, graph->GetNode(8, 5));
    EXPECT_NEAR(wall.hitPoint.x, 9.0f, 1e-4f);
    EXPECT_EQ(wall.trace.back(), graph->GetNode(8, 5));

    // A start point over no node is an error result, not an exception.
    const LinecastResult off = graph->Linecast({-1.0f, 0.0f, 5.0f}, WalledGrid::Cell(3, 5));
    // Blocked is also set for a bad start, so the error text is what tells it apart from a wall.
    EXPECT_TRUE(off.blocked);
    EXPECT_FALSE(off.error.empty());
    EXPECT_TRUE(off.trace.empty());
    // With a hint node the line starts from the hint instead.
    const LinecastResult hinted = graph->Linecast({-1.0f, 0.0f, 5.0f}, WalledGrid::Cell(3, 5), graph->GetNode(0, 5));
    EXPECT_FALSE(hinted.blocked);
    // Counted from the hint's cell, x 0 to 3.
    EXPECT_EQ(hinted.trace.size(), 4u);
}
