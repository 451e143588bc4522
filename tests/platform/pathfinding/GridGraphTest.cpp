/*
 * Tests grid graphs as a Pathfinder manages them: adding and removing, refusing bad settings,
 * scanning the ground and finding the nearest node. A graph added to the pathfinder takes a
 * numbered slot, and its mask bit is what later queries use to select it. Walkability and
 * connections come from a scan, so tests that read them set a scan source, add their graphs and
 * then scan. Sources are either small height maps built in the test or the shared walled layout.
 */
#include "WalledGrid.h"

#include "platform/core/LogType.h"
#include "platform/pathfinding/GraphScan.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Brasswick::Engine;

TEST(GridGraphTest, SlotsMasksAndLookups)
{
    Pathfinder pathfinder;
    auto walking = pathfinder.AddGridGraph(WalledGrid::Settings("1x1"));
    auto flying = pathfinder.AddGridGraph(WalledGrid::Settings("Flying"));
    ASSERT_TRUE(walking && flying);
    EXPECT_EQ(walking->Index(), 0);
    // The mask is a single bit at the graph's slot, so slot 1 gives 2.
    EXPECT_EQ(flying->Mask(), 2u);
    EXPECT_EQ(pathfinder.FindGraph("Flying"), flying.get());
    EXPECT_EQ(pathfinder.FindGraph("None"), nullptr);

    // A removed graph gives its slot back; the next one added takes the lowest free slot.
    EXPECT_TRUE(pathfinder.RemoveGraph(walking.get()));
    // The test's shared pointer keeps the removed graph alive, so it can still be queried. Its
    // mask is then 0, which selects no graph, and a second removal returns false.
    EXPECT_TRUE(walking->IsRemoved());
    EXPECT_EQ(walking->Mask(), 0u);
    EXPECT_FALSE(pathfinder.RemoveGraph(walking.get()));
    auto again = pathfinder.AddGridGraph(WalledGrid::Settings("1x1"));
    EXPECT_EQ(again->Index(), 0);
    EXPECT_EQ(pathfinder.Graphs().size(), 2u);
    pathfinder.RemoveAllGraphs();
    EXPECT_TRUE(pathfinder.Graphs().empty());
    EXPECT_TRUE(flying->IsRemoved());

    // Bounds of a 30 x 10 room grid centred at (30, -0.5, 30).
    GridGraphSettings room = WalledGrid::Settings();
    room.width = 30;
    room.depth = 10;
    room.center = {30.0f, -0.5f, 30.0f};
    auto roomGraph = pathfinder.AddGridGraph(room);
    EXPECT_EQ(roomGraph->Bounds().size, glm::vec3(30.0f, 0.0f, 10.0f));
    // The low corner is the centre minus half the size: 30 - 15 = 15 in x and 30 - 5 = 25 in z.
    // The first node sits half a cell further in, at 15.5 and 25.5.
    EXPECT_EQ(roomGraph->GetNode(0, 0)->Position(), glm::vec3(15.5f, -0.5f, 25.5f));
}

// Each case spoils one field of otherwise usable settings, and the logged error must name both the
// graph and the kind of setting at fault.
TEST(GridGraphTest, RefusesUnusableSettings)
{
    struct Case {
        const char* what;
        void (*change)(GridGraphSettings&);
    };
    const Case cases[] = {
        {"size", [](GridGraphSettings& s) { s.width = 0; }},
        {"size", [](GridGraphSettings& s) { s.depth = GridGraph::kMaxSide + 1; }},
        {"node size", [](GridGraphSettings& s) { s.nodeSize = -1.0f; }},
        {"aspect ratio", [](GridGraphSettings& s) { s.aspectRatio = 2.0f; }},
        {"aspect ratio", [](GridGraphSettings& s) { s.isometricAngle = 45.0f; }},
        {"erosion", [](GridGraphSettings& s) { s.erosionIterations = -1; }},
    };
    for (const Case& c : cases) {
        // A fresh log and pathfinder for each case keep the expected count at exactly one error.
        LogCapture log;
        Pathfinder pathfinder;
        GridGraphSettings settings = WalledGrid::Settings("Bad");
        c.change(settings);
        EXPECT_EQ(pathfinder.AddGridGraph(settings), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogType::Error, {"'Bad'", c.what}), 1) << c.what;
    }
    LogCapture log;
    Pathfinder full;
    // Fills the slots with valid graphs, so the refusal that follows can only be about the slot
    // count.
    for (int i = 0; i < Pathfinder::kMaxGraphs; ++i) {
        GridGraphSettings small = WalledGrid::Settings();
        small.width = small.depth = 2;
        ASSERT_TRUE(full.AddGridGraph(small));
    }
    EXPECT_EQ(full.AddGridGraph(WalledGrid::Settings()), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"slots"}), 1);
}

TEST(GridGraphTest, ScanReadsGroundObstaclesAndClimb)
{
    auto source = std::make_shared<HeightMapScanSource>(glm::vec3(0.0f), 4, 1);
    source->SetHole(1, 0);
    source->SetHeight(2, 0, 0.0f);
    source->SetHeight(3, 0, 1.0f);  // a 1.0 step: above the walking climb, below the flying one
    GridGraphSettings walking;
    walking.width = 4;
    walking.depth = 1;
    walking.center = {2.0f, -0.5f, 0.5f};
    walking.maxClimb = 0.6f;
    GridGraphSettings flying = walking;
    flying.maxClimb = 100.0f;
    // With this off, a cell over a hole stays walkable and takes the graph's own height.
    flying.height.unwalkableWhenNoGround = false;

    Pathfinder pathfinder;
    pathfinder.SetScanSource(source);
    auto walk = pathfinder.AddGridGraph(walking);
    auto fly = pathfinder.AddGridGraph(flying);
    pathfinder.Scan();

    EXPECT_TRUE(walk->GetNode(0, 0)->Walkable());
    EXPECT_FALSE(walk->GetNode(1, 0)->Walkable());
    EXPECT_TRUE(fly->GetNode(1, 0)->Walkable());
    EXPECT_FLOAT_EQ(fly->GetNode(1, 0)->Position().y, -0.5f);  // no ground: the graph's own height
    EXPECT_FLOAT_EQ(walk->GetNode(3, 0)->Position().y, 1.0f);
    // Direction 1 leads to x + 1. The step from height 0.0 to 1.0 exceeds the walking climb of
    // 0.6, so the link is missing although both cells have ground.
    EXPECT_FALSE(walk->GetNode(2, 0)->HasConnection(1));
    EXPECT_TRUE(fly->GetNode(2, 0)->HasConnection(1));
    // In a single row the first cell has one possible neighbour, here the cell over the hole.
    EXPECT_EQ(fly->GetNode(0, 0)->GetConnections(), std::vector<GridGraphNode*>{fly->GetNode(1, 0)});
}

TEST(GridGraphTest, AsyncScanReportsProgressUntilDone)
{
    const auto rows = WalledGrid::Layout();
    Pathfinder pathfinder;
    pathfinder.SetScanSource(WalledGrid::Source(rows));
    GridGraphSettings big = WalledGrid::Settings("Big");
    big.width = big.depth = 100;  // 10,000 cells: three slices
    auto graph = pathfinder.AddGridGraph(big);
    auto small = pathfinder.AddGridGraph(WalledGrid::Settings());
    auto scan = pathfinder.ScanAsync();
    std::vector<float> progress;
    // MoveNext returns false on the call that finishes the work, so three slices give two passes
    // through the loop. Both graphs are ready afterwards.
    while (scan->MoveNext()) {
        progress.push_back(scan->Progress());
    }
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_FLOAT_EQ(scan->Progress(), 1.0f);
    EXPECT_FALSE(small->GetNode(9, 0)->Walkable());
    EXPECT_TRUE(small->GetNode(0, 0)->HasConnection(1));
    EXPECT_TRUE(graph->GetNode(50, 50)->Walkable());
}

// With one blocked cell at (10, 10), one round of erosion removes (11, 10), which shares a side
// with it. It leaves (11, 11), which touches it at a corner, and (12, 10), which is two cells
// away.
TEST(GridGraphTest, ErosionShavesCellsNextToWalls)
{
    GridGraphSettings settings = WalledGrid::Settings();
    settings.erosionIterations = 1;
    auto source = WalledGrid::Source(std::vector<std::string>(WalledGrid::kSize, std::string(WalledGrid::kSize, '.')));
    source->SetBlocked(10, 10, WalledGrid::kObstacleLayer);
    Pathfinder pathfinder;
    pathfinder.SetScanSource(source);
    auto graph = pathfinder.AddGridGraph(settings);
    pathfinder.Scan();
    EXPECT_FALSE(graph->GetNode(11, 10)->Walkable());
    EXPECT_FALSE(graph->GetNode(0, 5)->Walkable());  // the grid's edge erodes too
    EXPECT_TRUE(graph->GetNode(11, 11)->Walkable());
    EXPECT_TRUE(graph->GetNode(12, 10)->Walkable());
}

TEST(GridGraphTest, NearestNodeHonoursMaskAndWalkability)
{
    const auto rows = WalledGrid::Layout();
    Pathfinder pathfinder;
    pathfinder.SetScanSource(WalledGrid::Source(rows));
    auto walking = pathfinder.AddGridGraph(WalledGrid::Settings("1x1"));
    GridGraphSettings flyingSettings = WalledGrid::Settings("Flying");
    // An empty collision mask makes the scan ignore the walls, so the same cell is blocked in one
    // graph and walkable in the other.
    flyingSettings.collision.mask = 0;
    auto flying = pathfinder.AddGridGraph(flyingSettings);
    pathfinder.Scan();

    const glm::vec3 onWall = WalledGrid::Cell(9, 5);
    NearestNodeResult walk = pathfinder.GetNearest(onWall, {walking->Mask(), true});
    ASSERT_NE(walk.node, nullptr);
    EXPECT_EQ(walk.node->Graph(), walking.get());
    EXPECT_TRUE(walk.node->Walkable());
    // Several open cells may be equally near, so the check accepts a neighbour at distance 1
    // instead of naming one.
    EXPECT_EQ(std::abs(walk.node->X() - 9) + std::abs(walk.node->Z() - 5), 1);
    EXPECT_EQ(pathfinder.GetNearest(onWall, {walking->Mask(), false}).node, walking->GetNode(9, 5));
    EXPECT_EQ(pathfinder.GetNearest(onWall, {flying->Mask(), true}).node, flying->GetNode(9, 5));

    // A point outside still finds the closest border node, and insideGraph tells the caller that
    // it did not lie on the grid.
    NearestNodeResult outside = pathfinder.GetNearest({-5.0f, 0.0f, 0.2f}, {walking->Mask(), false});
    EXPECT_EQ(outside.node, walking->GetNode(0, 0));
    EXPECT_FALSE(outside.insideGraph);
    // A mask of 0 selects no graph, so there is no node to return.
    EXPECT_EQ(pathfinder.GetNearest(onWall, {0u, true}).node, nullptr);
}
