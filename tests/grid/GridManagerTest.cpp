/*
 * Drives a grid manager over a fixture room and checks the walking and flying grids it publishes,
 * together with the graphs it registers on the path finder. Creation is a routine stepped frame by
 * frame: it clears old graphs, adds one graph per grid, waits for the scan and then publishes both
 * grids at once. The tests interrupt, fail or repeat that sequence and compare what the manager
 * reports with what the platform still holds. Later tests use finished grids for queued
 * walkability changes, nearest-cell lookups and graph choice by radius. Mesh coverage and the
 * extent of a room's cells need no built grid.
 */
#include "support/BattleGridFixture.h"

#include "grid/GridNode.h"
#include "grid/IGridConfig.h"
#include "grid/GridRoom.h"
#include "grid/IEnumerableGridNodeExtensions.h"
#include "grid/PathFinding.h"
#include "platform/core/LogType.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/NavmeshGraph.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Bounds.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Grids;
using Brasswick::Engine::GridGraph;
using Brasswick::Engine::GridGraphSettings;
using Brasswick::Engine::LogType;
using Cindral::Dungeon::Battle::BattleManager;

// Gives the tests a second view of the result: expected masks built from layer names, and the path
// finder's own list of graphs to hold against the manager's.
class GridManagerTest : public BattleGridFixture {
protected:
    // Naming the layers keeps expectations independent of their bit positions. The cast makes the
    // result unsigned, like the literals the settings' masks are compared with.
    std::uint32_t Mask(std::initializer_list<std::string_view> names) const
    {
        return static_cast<std::uint32_t>(app->Physics().Layers().GetMask(names));
    }

    // A graph of someone else's on the platform.
    std::shared_ptr<GridGraph> AddForeignGraph(const char* name, int width = 1, int depth = 1, float nodeSize = 1.0f)
    {
        GridGraphSettings settings;
        settings.name = name;
        settings.width = width;
        settings.depth = depth;
        settings.nodeSize = nodeSize;
        // Far from the room, which lies around (30, 30). Even the 70 x 60 graph used below reaches
        // only x -165 and z -170, so it never overlaps the room's cells.
        settings.center = {-200.0f, 0.0f, -200.0f};
        // The path finder keeps the graph listed when a caller drops this pointer, as the calls
        // adding "Large" do. Holding it lets a test question the graph later.
        return pathfinder->AddGridGraph(settings);
    }

    // Names follow the order of Graphs() and repeats are kept, so comparisons check slot order and
    // number as well as presence.
    std::vector<std::string> GraphNames() const
    {
        std::vector<std::string> names;
        for (const GridGraph* graph : pathfinder->Graphs()) names.push_back(graph->Name());
        return names;
    }
};

// Builds the room's grids from the fixture scene.
// Actions: run CreateGrids frame by frame, checking both grids on every frame.
// End: a 30 x 10 walking and flying grid over the room, hole and wall apart, after four waits.
TEST_F(GridManagerTest, CreateGridsBuildsBothGridsOverTheRoomOverFrames)
{
    // The callback runs at each wait of the routine. A grid visible there would mean callers could
    // reach cells whose graph has not been scanned yet.
    const int waits = BuildGrids([&](int) {
        EXPECT_EQ(manager->GetGrid(GRID::Grid_1x1), nullptr);
        EXPECT_EQ(manager->GetGrid(GRID::Grid_Flying), nullptr);
        EXPECT_TRUE(manager->GetGrids().empty());
    });
    // One wait for the clean-up, one for each of the two graphs and one for the scan: 1 + 2 + 1 =
    // 4.
    EXPECT_EQ(waits, 4) << "after the clean-up, each graph and the scan (done in one step here)";
    // Room errors about the configuration registry are tolerated by subtracting them from the
    // total. Any other error leaves a difference above zero.
    EXPECT_EQ(log.Count(LogType::Error) - log.Count(LogType::Error, {"[Room]", "configuration registry"}), 0);

    GridRoom* walking = manager->GetGrid(GRID::Grid_1x1);
    GridRoom* flying = manager->GetGrid(GRID::Grid_Flying);
    ASSERT_TRUE(walking && flying);
    // Order matters in this comparison: the walking grid comes first.
    EXPECT_EQ(manager->GetGrids(), (std::vector<GridRoom*>{walking, flying}));
    EXPECT_FALSE(walking->holeWalkability);
    EXPECT_TRUE(flying->holeWalkability);
    EXPECT_FLOAT_EQ(manager->ScanProgress(), 1.0f);
    for (GridRoom* grid : {walking, flying}) {
        EXPECT_EQ(grid->Width(), 30);
        EXPECT_EQ(grid->Depth(), 10);
        ASSERT_NE(grid->Graph(), nullptr);
        // Width 30 and depth 10 with unit cells around (30, 30) span x 15 to 45 and z 25 to 35.
        // The first cell's centre is therefore (15.5, 25.5). Its height is 0, not the graph
        // centre's -0.5, because the height ray places it on the floor.
        EXPECT_EQ(grid->Graph()->Center(), glm::vec3(30.0f, -0.5f, 30.0f));
        EXPECT_EQ(grid->GetNode(0, 0)->Position(), glm::vec3(15.5f, 0.0f, 25.5f)) << "on the floor";
        EXPECT_EQ(grid->GetConfig().GetInnerPointFactor(), 0.2f);
    }
    EXPECT_EQ(walking->Graph()->Name(), "1x1");
    EXPECT_EQ(flying->Graph()->Name(), "Flying");
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"1x1", "Flying"}));

    struct Cell {
        int x;
        int z;
        bool walking;
        bool flying;
    };
    // Pairs of blocked and neighbouring cells pin the edges: (3, 4) is open beside the hole at (4,
    // 4), and (19, 1) is open just before the wall begins at (19, 2). The flying grid stays open
    // throughout.
    const Cell cells[] = {
        {0, 0, true, true},    {29, 9, true, true},  {3, 4, true, true},  // floor
        {4, 4, false, true},   {5, 5, false, true},                       // the hole
        {19, 2, false, true},  {19, 7, false, true},                      // the wall
        {18, 5, true, true},   {20, 5, true, true},  {19, 1, true, true}, // beside it
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(walking->GetNode(c.x, c.z)->Walkable(), c.walking) << c.x << ", " << c.z;
        EXPECT_EQ(flying->GetNode(c.x, c.z)->Walkable(), c.flying) << c.x << ", " << c.z;
    }
}

TEST_F(GridManagerTest, GraphsCarryTheGridSettings)
{
    BuildGrids();
    ASSERT_NE(manager->GetGrid(GRID::Grid_Flying), nullptr);
    // As the platform holds them.
    ASSERT_TRUE(pathfinder->FindGraph("1x1") && pathfinder->FindGraph("Flying"));
    // Pointer equality shows that the manager's grid and the platform share one graph object, so
    // the settings read below are the ones in use.
    EXPECT_EQ(pathfinder->FindGraph("1x1"), manager->GetGrid(GRID::Grid_1x1)->Graph());
    EXPECT_EQ(pathfinder->FindGraph("Flying"), manager->GetGrid(GRID::Grid_Flying)->Graph());
    const GridGraphSettings& walking = pathfinder->FindGraph("1x1")->Settings();
    const GridGraphSettings& flying = pathfinder->FindGraph("Flying")->Settings();
    using Shape = Brasswick::Engine::IGraphScanSource::Shape;
    using Neighbours = GridGraphSettings::Neighbours;

    // Settings common to both graphs are checked together; those that separate walking from flying
    // follow after the loop.
    for (const GridGraphSettings* s : {&walking, &flying}) {
        const std::string name = s->name;
        EXPECT_EQ(s->width, 30) << name;
        EXPECT_EQ(s->depth, 10) << name;
        EXPECT_EQ(s->nodeSize, 1.0f) << name;
        EXPECT_EQ(s->aspectRatio, 1.0f) << name;
        EXPECT_EQ(s->isometricAngle, 0.0f) << name;
        EXPECT_EQ(s->center, glm::vec3(30.0f, -0.5f, 30.0f)) << name;
        EXPECT_EQ(s->neighbours, Neighbours::Eight) << name;
        EXPECT_EQ(s->maxSlope, 90.0f) << name;
        EXPECT_FALSE(s->cutCorners) << name;
        EXPECT_EQ(s->erosionIterations, 0) << name;
        EXPECT_TRUE(s->collision.enabled) << name;
        EXPECT_EQ(s->collision.shape, Shape::Ray) << name;
        EXPECT_EQ(s->collision.diameter, 0.0f) << name;
        EXPECT_EQ(s->collision.offset, 0.0f) << name;
        EXPECT_TRUE(s->height.enabled) << name;
        EXPECT_EQ(s->height.rayHeight, 100.0f) << name;
        EXPECT_NE(s->guid, Brasswick::Engine::Guid::Empty()) << name;
    }
    // Each graph needs an identity of its own, so being non-empty is not enough.
    EXPECT_NE(walking.guid, flying.guid);

    EXPECT_EQ(walking.maxClimb, 0.6f);
    EXPECT_EQ(flying.maxClimb, 100.0f);
    EXPECT_EQ(walking.collision.height, 100.0f);
    EXPECT_EQ(flying.collision.height, 10.0f);
    // The walking mask makes both walls and holes block a cell. The flying mask is empty, so its
    // collision test has no layer to hit and closes nothing.
    EXPECT_EQ(walking.collision.mask, Mask({"NotWalkable", "Hole"}));
    EXPECT_EQ(flying.collision.mask, 0u);
    // A hole layer still supplies a height to the walking grid. What closes the cell is the
    // collision mask above, not a missing floor.
    EXPECT_EQ(walking.height.mask, Mask({"Ground", "Hole"}));
    EXPECT_EQ(flying.height.mask, Mask({"Ground", "Hole", "Obstacle4"}));
    // Where the height ray finds nothing, a walking cell is closed while a flying cell stays open.
    EXPECT_TRUE(walking.height.unwalkableWhenNoGround);
    EXPECT_FALSE(flying.height.unwalkableWhenNoGround);

    // A graph mask is one bit at the graph's index: index 0 gives 1 and index 1 gives 2. The two
    // graphs take the first slots in this test, so the flying graph's own mask agrees.
    EXPECT_EQ(GridManager::GetGraphMask(GRID::Grid_1x1), 1u);
    EXPECT_EQ(GridManager::GetGraphMask(GRID::Grid_Flying), 2u);
    EXPECT_EQ(manager->GetGrid(GRID::Grid_Flying)->Graph()->Mask(), GridManager::GetGraphMask(GRID::Grid_Flying));
}

TEST_F(GridManagerTest, ClearGraphsRemovesOnlyItsOwnGraphs)
{
    // Added before the grids, the foreign graph takes the first slot. The manager's graphs then
    // follow it, and clearing must pick them out instead of emptying the whole list.
    auto foreign = AddForeignGraph("Preview");
    BuildGrids();
    ASSERT_EQ(manager->GetGrids().size(), 2u);
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"Preview", "1x1", "Flying"}));
    GridGraph* walking = manager->GetGrid(GRID::Grid_1x1)->Graph();

    manager->ClearGraphs();
    EXPECT_TRUE(manager->GetGrids().empty());
    EXPECT_EQ(manager->GetGrid(GRID::Grid_1x1), nullptr);
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"Preview"}));
    // The shared pointer keeps the graph object alive, so it can be asked this even if the
    // platform had let go of it.
    EXPECT_FALSE(foreign->IsRemoved());

    // A rebuild, then Initialize (a new room's set-up) registers and clears again.
    BuildGrids();
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"Preview", "1x1", "Flying"})) << "slots given back and reused";
    EXPECT_NE(manager->GetGrid(GRID::Grid_1x1)->Graph(), walking);
    // Emptied by hand so that the next check proves Initialize registers the manager, rather than
    // finding the pointer left from set-up.
    BattleManager::gridManager = nullptr;
    manager->Initialize();
    EXPECT_EQ(BattleManager::gridManager, manager);
    EXPECT_TRUE(manager->GetGrids().empty());
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"Preview"}));

    // Without a path finder the map still empties; the manager's death unregisters it.
    BuildGrids();
    Brasswick::Engine::GameObject::DestroyImmediate(pathfinder);
    ASSERT_EQ(Brasswick::Engine::Pathfinder::Active(), nullptr);
    // Clearing has to work with no active path finder, as can happen when objects are destroyed in
    // this order.
    manager->Clean();
    EXPECT_TRUE(manager->GetGrids().empty());
    Brasswick::Engine::GameObject::DestroyImmediate(manager);
    EXPECT_EQ(BattleManager::gridManager, nullptr);
}

// Each case breaks creation at one stage and expects a single manager error, no published grid,
// and no graph of the manager's left behind.
TEST_F(GridManagerTest, FailedCreationLogsWhatFailedAndLeavesNoGrids)
{
    struct Case {
        const char* what;
        std::function<void()> before;        // before the routine starts
        std::function<void(int)> onWait;     // at each of its waits
        std::vector<std::string> error;      // pieces of the one error expected
        std::vector<std::string> graphsLeft;
    };
    // Builds a callback that acts at one chosen wait and ignores the others. Wait 3 falls after
    // both graphs are added but before the scan; wait 4 falls inside the scan. The action is
    // captured by value because the callback outlives this call.
    auto removeAtWait = [this](int at, std::function<void()> act) {
        return [at, act](int wait) {
            if (wait == at) act();
        };
    };
    // The "Large" graph appears in the scan cases because the room's two small grids are scanned
    // in one step, which would leave no moment in mid-scan to interfere.
    const std::vector<Case> cases = {
        {"no room", [] { BattleManager::room = nullptr; }, {}, {"no battle room"}, {}},
        {"a room without cells", [this] { room->cells.clear(); }, {}, {"walking grid '1x1'", "0 x 0"}, {}},
        {"no path finder", [this] { Brasswick::Engine::GameObject::DestroyImmediate(pathfinder); }, {},
         {"no path-finding platform"}, {}},
        {"every slot but one taken",
         [this] {
             // Leaves exactly one slot. The walking graph takes it and the flying graph finds
             // none, so the walking graph must be taken back too: 31 foreign graphs remain.
             for (int i = 0; i < Brasswick::Engine::Pathfinder::kMaxGraphs - 1; ++i) AddForeignGraph("Other");
         },
         {}, {"flying grid 'Flying'"}, std::vector<std::string>(31, "Other")},
        {"graphs removed before the scan", {},
         removeAtWait(3, [this] { pathfinder->RemoveAllGraphs(); }), {"before the scan"}, {}},
        {"path finder gone during the scan", [this] { AddForeignGraph("Large", 70, 60); },
         removeAtWait(4, [this] { Brasswick::Engine::GameObject::DestroyImmediate(pathfinder); }),
         {"'1x1'", "during its scan"}, {}},
        {"a graph removed during the scan", [this] { AddForeignGraph("Large", 70, 60); },
         removeAtWait(4, [this] { pathfinder->RemoveGraph(pathfinder->FindGraph("Flying")); }),
         {"'Flying'", "during its scan"}, {"Large"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases destroy the path finder or empty the room, so each gets a fresh fixture. Tearing
        // down first keeps the calls paired with the framework's own set-up before the test and
        // tear-down after it.
        TearDown();
        SetUp();
        // Cleared after set-up, so that the counts below cover creation alone.
        log.entries.clear();
        // Calling an empty std::function throws, and some cases have nothing to prepare.
        if (c.before) c.before();
        BuildGrids(c.onWait);
        std::vector<std::string> error = c.error;
        // With the tag added, one log entry must carry the manager's name and the expected pieces
        // together. The second count then rules out any further manager error.
        error.insert(error.begin(), "[GridManager]");
        EXPECT_EQ(log.Count(LogType::Error, error), 1);
        EXPECT_EQ(log.Count(LogType::Error, {"[GridManager]"}), 1);
        EXPECT_EQ(manager->GetGrid(GRID::Grid_1x1), nullptr);
        EXPECT_EQ(manager->GetGrid(GRID::Grid_Flying), nullptr);
        EXPECT_TRUE(manager->GetGrids().empty());
        // GraphNames reads through the path finder, so the list is compared only while one is
        // active.
        if (Brasswick::Engine::Pathfinder::Active()) { EXPECT_EQ(GraphNames(), c.graphsLeft); }
    }
}

TEST_F(GridManagerTest, AbandonedCreationTakesItsGraphsBack)
{
    // 70 x 60 is 4200 cells, enough to spread the scan over several steps, so the routine can be
    // dropped while progress lies strictly between 0 and 1.
    AddForeignGraph("Large", 70, 60);
    {
        // The routine lives in this inner block on purpose: leaving the block destroys it while
        // suspended, and that destruction is what must remove its graphs.
        Brasswick::Engine::Routine routine = manager->CreateGrids();
        int waits = 0;
        // The count is tested before MoveNext, so the routine is not stepped past its fourth wait
        // and stays suspended in the scan.
        while (waits < 4 && routine.MoveNext()) {
            ++waits;
            app->Tick();
        }
        ASSERT_EQ(waits, 4) << "waiting on the scan";
        EXPECT_GT(manager->ScanProgress(), 0.0f);
        EXPECT_LT(manager->ScanProgress(), 1.0f);
        EXPECT_EQ(GraphNames(), (std::vector<std::string>{"Large", "1x1", "Flying"}));
    }
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"Large"}));
    EXPECT_EQ(manager->GetGrid(GRID::Grid_1x1), nullptr);

    // A manager destroyed while its routine waits: the routine ends at its next step.
    Brasswick::Engine::Routine routine = manager->CreateGrids();
    // Stops at the first wait, before any graph has been added.
    ASSERT_TRUE(routine.MoveNext());
    Brasswick::Engine::GameObject::DestroyImmediate(manager);
    app->Tick();
    // Resuming must notice that the manager is gone and finish without adding graphs or logging an
    // error.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"Large"}));
    EXPECT_EQ(log.Count(LogType::Error) - log.Count(LogType::Error, {"[Room]", "configuration registry"}), 0);
}

TEST_F(GridManagerTest, CellUpdatesReachTheirOwnGraphOnly)
{
    BuildGrids();
    GridRoom* walking = manager->GetGrid(GRID::Grid_1x1);
    GridRoom* flying = manager->GetGrid(GRID::Grid_Flying);
    ASSERT_TRUE(walking && flying);
    struct Case {
        const char* what;
        int x;
        int z;
        std::function<void(GridNode&)> change;
        bool walkingAfter;
    };
    // The second flag asks for a rescan, which follows only when a cell is opened. That is why
    // "floor closed" stays closed although a scan would find open floor, while the wall cell at
    // (19, 5) closes again once physics is read.
    const Case cases[] = {
        {"floor closed", 2, 2, [](GridNode& cell) { cell.SetWalkable(false, true); }, false},
        {"wall opened", 19, 4, [](GridNode& cell) { cell.SetWalkable(true, false); }, true},
        {"wall opened, then rescanned", 19, 5, [](GridNode& cell) { cell.SetWalkable(true, true); }, false},
        {"hole opened, then rescanned by hand", 4, 4,
         [](GridNode& cell) {
             // Both requests are queued before the tick and applied in order, so the scan has the
             // last word and the hole closes the cell again.
             cell.SetWalkable(true, false);
             cell.Scan();
         },
         false},
    };
    for (const Case& c : cases) {
        GridNode& cell = *walking->GetNode(c.x, c.z);
        c.change(cell);
        // Changes must wait in the queue; walkability is read only after the tick has applied
        // them.
        EXPECT_GT(pathfinder->PendingUpdateCount(), 0u) << c.what;
        app->Tick();  // the path finder applies its queue in its update
        EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u) << c.what;
        EXPECT_EQ(cell.Walkable(), c.walkingAfter) << c.what;
        EXPECT_TRUE(flying->GetNode(c.x, c.z)->Walkable()) << c.what << ": the flying grid is untouched";
    }
    // Walkability leaves the neighbour tables alone: the closed cell stays linked.
    const auto around = walking->GetNode(3, 2)->GetBFSConnectedNodes();
    // Counting to exactly 1 rules out a lost link as well as a duplicated one.
    EXPECT_EQ(std::count(around.begin(), around.end(), walking->GetNode(2, 2)), 1);

    // A cell without a grid, or a grid without a graph, queues nothing.
    GridNode loose(nullptr, 2, 0, 2, {17.5f, 0.0f, 27.5f});
    loose.SetWalkable(false, true);
    Grid bare(3, 3);
    bare.GetNode(1, 1)->SetWalkable(true, true);
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u);
}

// Cells are gathered mesh by mesh and duplicates are kept, so a cell under both the bench and the
// stool is listed twice. Callers that need distinct cells must remove repeats themselves.
TEST_F(GridManagerTest, MeshesGiveTheCellsTheyCover)
{
    const Brasswick::Engine::GameObject* furniture = room->GetGameObject()->FindChild("Furniture");
    ASSERT_NE(furniture, nullptr);
    // The bench spans x 4 to 6, z 0 to 1; the stool x 5 to 6 over it; the stored crate is inactive.
    EXPECT_EQ(GridManager::GetGridNodeCoordinates(*furniture),
              (std::vector<glm::vec3>{{4.5f, 0, 0.5f}, {5.5f, 0, 0.5f}, {5.5f, 0, 0.5f}}));

    struct Case {
        glm::vec3 min;
        glm::vec3 max;
        std::vector<glm::vec3> cells;
    };
    // Cells are given as centres at height 0, whatever the box's own height, with x in the outer
    // loop and z in the inner. A partly covered cell counts, so x 0 to 1.5 gives 0.5 and 1.5, but
    // a box ending exactly at 6 stops at 5.5. A box of zero width covers nothing.
    const Case cases[] = {
        {{4, 0, 0}, {6, 1, 1}, {{4.5f, 0, 0.5f}, {5.5f, 0, 0.5f}}},
        {{0, 2, 0}, {1.5f, 3, 2}, {{0.5f, 0, 0.5f}, {0.5f, 0, 1.5f}, {1.5f, 0, 0.5f}, {1.5f, 0, 1.5f}}},
        {{-1, 0, -1}, {-1, 0, 3}, {}},
    };
    for (const Case& c : cases) {
        Brasswick::Engine::Bounds box;
        box.SetMinMax(c.min, c.max);
        std::vector<glm::vec3> found;
        for (const glm::vec3& cell : GridManager::GetGridNodeCoordinates(box)) found.push_back(cell);
        EXPECT_EQ(found, c.cells) << c.min.x << ".." << c.max.x;
    }
}

TEST_F(GridManagerTest, NearestCellAndGraphForARadius)
{
    BuildGrids();
    GridRoom* walking = manager->GetGrid(GRID::Grid_1x1);
    ASSERT_NE(walking, nullptr);
    GridNode* a = walking->GetNode(0, 0);  // (15.5, 0, 25.5)
    GridNode* b = walking->GetNode(2, 0);  // (17.5, 0, 25.5)
    GridNode* c = walking->GetNode(1, 1);  // (16.5, 0, 26.5)
    struct Case {
        std::vector<GridNode*> nodes;
        glm::vec3 position;
        GridNode* expected;
    };
    // In the first two cases both cells are 1 away, so the one listed first wins and swapping the
    // list swaps the answer. An empty list gives null.
    const Case cases[] = {
        {{a, b}, {16.5f, 0, 25.5f}, a},
        {{b, a}, {16.5f, 0, 25.5f}, b},
        {{a, b, c}, {16.5f, 0, 26.4f}, c},
        {{a, c}, {15.5f, 3, 25.5f}, a},
        {{a, c}, {16.5f, 0.9f, 26.5f}, c},
        {{}, {0, 0, 0}, nullptr},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(IEnumerableGridNodeExtensions::GetNearest(t.nodes, t.position), t.expected);
    }
    // The same lookup over a whole grid: a point far beyond it gives the far corner cell, centred
    // at (44.5, 34.5).
    EXPECT_EQ(IEnumerableGridNodeExtensions::GetNearest(walking->GetNodes(), glm::vec3(100, 0, 100)),
              walking->GetNode(29, 9));

    // Graphs by radius: the smallest node size not below it, else the first graph.
    auto large = AddForeignGraph("Large", 4, 4, 2.0f);
    using Brasswick::Engine::NavmeshGraph;
    // Both room graphs have node size 1, so the earlier one is chosen. For 1.5 only the size 2
    // graph is large enough; it has index 2, hence mask 1 << 2 = 4. For 3 none is, and the first
    // graph is the fallback.
    EXPECT_EQ(PathFinding::GetGraph<GridGraph>(0.5f), walking->Graph());
    EXPECT_EQ(PathFinding::GetGraph<GridGraph>(1.5f), large.get());
    EXPECT_EQ(PathFinding::GetGraphIndex<GridGraph>(1.5f), 2);
    EXPECT_EQ(PathFinding::GetGraphMask<GridGraph>(1.5f), 4u);
    EXPECT_EQ(PathFinding::GetGraph<GridGraph>(3.0f), walking->Graph());
    EXPECT_EQ(PathFinding::GetGraphMask<GridGraph>(3.0f), 1u);
    // The fallback stays within the requested graph type: with no navmesh graph present the result
    // is null and the mask 0.
    EXPECT_EQ(PathFinding::GetGraph<NavmeshGraph>(1.0f), nullptr);
    EXPECT_EQ(PathFinding::GetGraphMask<NavmeshGraph>(1.0f), 0u);
    Brasswick::Engine::GameObject::DestroyImmediate(pathfinder);
    EXPECT_EQ(PathFinding::GetGraph<GridGraph>(1.0f), nullptr);
    EXPECT_EQ(PathFinding::GetGraphIndex<GridGraph>(1.0f), -1);
}

TEST(RoomTest, ExtentOfTheMapCells)
{
    using Cindral::Dungeon::Exploration::Room;
    struct Case {
        std::vector<glm::vec2> cells;
        glm::vec2 size;
        glm::vec2 min;
        glm::vec2 max;
    };
    // Size counts cells inclusively, as max - min + 1 on each axis: x from -1 to 4 gives 6. A
    // single cell therefore measures 1 x 1, while an empty room must give 0 and not 1.
    const Case cases[] = {
        {{{2, 3}, {3, 3}, {4, 3}}, {3, 1}, {2, 3}, {4, 3}},
        {{{4, 0}, {-1, 2}, {0, 5}}, {6, 6}, {-1, 0}, {4, 5}},  // axes taken separately
        {{{7, 7}}, {1, 1}, {7, 7}, {7, 7}},
        {{}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Room room;
        room.cells = c.cells;
        EXPECT_EQ(room.GetSize(), c.size);
        EXPECT_EQ(room.GetMinCoord(), c.min);
        EXPECT_EQ(room.GetMaxCoord(), c.max);
    }

    Room loaded;
    loaded.LoadFields(Brasswick::Engine::FieldReader(nlohmann::json{{"cells", {{2, 3}, {4, 3}}}}, "Room"));
    EXPECT_EQ(loaded.cells, (std::vector<glm::vec2>{{2, 3}, {4, 3}}));
    // Three malformed values: a number in place of a list, an entry with too few numbers, and a
    // fractional coordinate. Cells are stored as floats, yet loading accepts whole numbers only.
    for (const nlohmann::json& bad : {nlohmann::json{{"cells", 3}}, nlohmann::json{{"cells", {{2}}}},
                                      nlohmann::json{{"cells", {{2.5, 3}}}}}) {
        try {
            Room room;
            room.LoadFields(Brasswick::Engine::FieldReader(bad, "Room"));
            ADD_FAILURE() << "accepted " << bad.dump();
        } catch (const std::exception& error) {
            // The message must name the field, so that a content error can be traced to its place.
            EXPECT_NE(std::string(error.what()).find("cells"), std::string::npos) << error.what();
        }
    }
}

} // namespace
