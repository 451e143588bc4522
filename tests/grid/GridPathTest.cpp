/*
 * Exercises grid paths from construction through search, cutting and splitting to the modifiers
 * that thin them, on the walking and flying grids of WallGridFixture. A GridPath is viewed through
 * its cells, its points and the nodes of its library path; the tests check that building and
 * cutting keep these in step, while modifiers thin the points and nodes and leave the cells alone.
 * Walkability set with MakeWalkable lasts for the rest of a test, so cells closed for one case are
 * reopened where later steps need them, and the order of the steps matters. Log counts and the
 * pathfinder's pending updates are checked as side effects.
 */
#include "WallGridFixture.h"

#include "grid/BFSGridNode.h"
#include "grid/BrasswickRaycastModifier.h"
#include "grid/FastDestinationModifier.h"
#include "grid/GridPath.h"
#include "grid/PathExtensions.h"
#include "grid/PathFinding.h"
#include "grid/SimplifierModifier.h"
#include "platform/core/LogType.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/pathfinding/ITraversalProvider.h"
#include "platform/pathfinding/LinecastResult.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Seeker.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace GridPathTestFile {

using namespace Cindral::Dungeon::Grids;
using Brasswick::Engine::LogType;
using Steps = std::vector<std::pair<int, int>>;

// Reduces a path to coordinates so that routes compare and print as number pairs. The grid is lost
// on the way: a walking and a flying cell with the same x and z look equal.
Steps StepsOf(const GridPath& path)
{
    Steps steps;
    for (const GridNode* node : path.GetPath()) steps.emplace_back(node->x, node->z);
    return steps;
}

// Meant for interpolated points, where rounding rules out exact comparison; the label and the
// component index identify the failing value.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const std::string& what)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-4f) << what << " [" << i << "]";
}

TEST(PathExtensionsTest, CutMovesOnePointAndDropsTheRest)
{
    const std::vector<glm::vec3> route{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {5, 0, 3}};  // 2 + 3 + 3
    EXPECT_FLOAT_EQ(PathExtensions::GetDistance(route), 8.0f);
    // The cast gives null the path pointer type and so selects that form of GetDistance; a null
    // path has length 0.
    EXPECT_FLOAT_EQ(PathExtensions::GetDistance(static_cast<const Brasswick::Engine::Path*>(nullptr)), 0.0f);
    // For 7, the first two segments use up 2 + 3 = 5, and the remaining 2 put the last point at x
    // = 2 + 2 = 4. A cut of 2 falls exactly on a corner and ends there without an extra point. A
    // distance equal to or beyond the length of 8 leaves the route as it is.
    const struct {
        float endDistance;
        std::vector<glm::vec3> expected;
    } cases[] = {
        {7.0f, {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {4, 0, 3}}},  // inside the last segment
        {3.0f, {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}}},
        {2.0f, {{0, 0, 0}, {2, 0, 0}}},
        {0.5f, {{0, 0, 0}, {0.5f, 0, 0}}},
        {8.0f, route},
        {12.0f, route},
    };
    for (const auto& c : cases) {
        Brasswick::Engine::Path path;
        // Cut works in place, so each case starts from its own copy of the route.
        path.vectorPath = route;
        PathExtensions::Cut(&path, c.endDistance);
        ASSERT_EQ(path.vectorPath.size(), c.expected.size()) << c.endDistance;
        for (std::size_t i = 0; i < c.expected.size(); ++i) ExpectNear(path.vectorPath[i], c.expected[i], std::to_string(c.endDistance));
    }
    // There is no result to compare; the call only has to return on a null path.
    PathExtensions::Cut(static_cast<Brasswick::Engine::Path*>(nullptr), 1.0f);
}

// Adds two ways of building a path on the fixture's cells. Library makes the raw input for the
// constructor that drops repeated cells and corners, while Through adds the cells one by one, so
// the exact list is kept for the tests of cuts, splits and modifiers.
class GridPathTest : public WallGridFixture {
protected:
    // A library path through the listed cells.
    Brasswick::Engine::Path Library(const Steps& steps) const
    {
        Brasswick::Engine::Path path;
        // Only the nodes are filled in, and vectorPath stays empty: the constructor under test
        // must take its points from the cells.
        for (const auto& [x, z] : steps) path.nodes.push_back(Cell(x, z)->GetGraphNode());
        return path;
    }
    GridPath Through(const Steps& steps) const
    {
        GridPath path;
        for (const auto& [x, z] : steps) path.AddNode(Cell(x, z));
        // Called after the last cell so that the start and end points match the finished list.
        path.UpdateStartAndEndPoint();
        return path;
    }
};

// Paths made from a library route: first visits, then the corner pass.
TEST_F(GridPathTest, FromALibraryRoute)
{
    // Repeated visits are dropped wherever they occur, so the first route ends at (0,2) although
    // its last entry is (0,1). In the L, the diagonal from (3,2) to (4,3) passes between (4,2) and
    // (3,3); with (3,3) closed the corner cell has to stay. The staircase loses (3,4) and (4,5),
    // the corners of two of its bends, and ends up with diagonal steps.
    const struct {
        const char* what;
        Steps route;
        std::vector<std::pair<int, int>> closed;
        Steps expected;
    } cases[] = {
        {"a cell met twice", {{0, 0}, {0, 1}, {0, 1}, {0, 2}, {0, 1}}, {}, {{0, 0}, {0, 1}, {0, 2}}},
        {"an L in the open", {{3, 2}, {4, 2}, {4, 3}}, {}, {{3, 2}, {4, 3}}},
        {"an L past a closed side cell", {{3, 2}, {4, 2}, {4, 3}}, {{3, 3}}, {{3, 2}, {4, 2}, {4, 3}}},
        {"an L round the pillar", {{1, 1}, {2, 1}, {2, 2}}, {}, {{1, 1}, {2, 1}, {2, 2}}},
        {"a staircase", {{2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5}}, {}, {{2, 3}, {3, 3}, {4, 4}, {5, 5}}},
    };
    for (const auto& c : cases) {
        // The cells must be closed before the path is built, because the corner pass runs in the
        // constructor and depends on walkability.
        for (const auto& [x, z] : c.closed) MakeWalkable(x, z, false);
        const Brasswick::Engine::Path library = Library(c.route);
        const GridPath path(walking.get(), &library, nullptr, false);
        EXPECT_EQ(StepsOf(path), c.expected) << c.what;
        // An assertion that stops the test, since the next lines dereference the pointer. The size
        // checks do the same for the indexed loop.
        ASSERT_NE(path.GetVectorPath(), nullptr);
        ASSERT_EQ(path.GetVectorPath()->size(), c.expected.size()) << c.what;
        ASSERT_EQ(path.GetLibraryPath()->nodes.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Index i must mean the same cell among the cells, the points and the nodes, also
            // after cells were dropped.
            EXPECT_EQ((*path.GetVectorPath())[i], path.GetPath()[i]->Position());
            EXPECT_EQ(path.GetLibraryPath()->nodes[i], path.GetPath()[i]->GetGraphNode());
        }
        EXPECT_NE(path.GetLibraryPath(), &library) << "a fresh path object";
        // All cases share one graph, so a cell left closed would change the corners of the routes
        // that follow.
        for (const auto& [x, z] : c.closed) MakeWalkable(x, z, true);
    }
    // The first node goes at the end, then the whole turns round.
    const Brasswick::Engine::Path traced = Library({{0, 3}, {0, 2}, {0, 1}});
    // The traced route runs from the target back and lacks the start. Adding (0,0) at the end
    // gives (0,3), (0,2), (0,1), (0,0), and turning it round gives the walking order. The row is
    // straight, so the corner pass removes nothing.
    const GridPath reversed(walking.get(), &traced, Cell(0, 0), true);
    EXPECT_EQ(StepsOf(reversed), (Steps{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    // The end points must reflect the turned route: before the turn (0,3) came first.
    EXPECT_EQ(reversed.GetLibraryPath()->startPoint, Cell(0, 0)->Position());
    EXPECT_EQ(reversed.GetLibraryPath()->originalEndPoint, Cell(0, 3)->Position());

    // Without a library path the given first node is not used either, so the path stays empty
    // rather than holding one cell.
    const GridPath none(walking.get(), nullptr, Cell(0, 0), false);
    EXPECT_TRUE(none.GetPath().empty());
    EXPECT_EQ(none.GetVectorPath(), nullptr);
    EXPECT_FALSE(none.GetVectorPathForDisplay().has_value());
}

// Paths from flood data and from points.
TEST_F(GridPathTest, FromFloodDataAndPoints)
{
    BFSGridNode flood(Cell(3, 2), 1, true);
    // The range has to be set before Calculate, which does the flood.
    flood.range = 3;
    flood.Calculate();
    // The data is a chain that leads from the asked cell back through parentData, so the path has
    // to be read in reverse.
    const auto data = flood.GetNodeData(Cell(6, 2));
    ASSERT_NE(data, nullptr);
    const GridPath path(data.get(), Cell(3, 2));
    ASSERT_EQ(path.GetPath().size(), 4u);
    EXPECT_EQ(path.GetPath().front(), Cell(3, 2)) << "the first node, then the oldest ancestor";
    // Two parents back from (6,2) is the first step after (3,2). Together with the start that
    // makes 4 cells for a route of 3 steps.
    EXPECT_EQ(path.GetPath()[1], data->parentData->parentData->node);
    EXPECT_EQ(path.GetLast(), Cell(6, 2));
    EXPECT_EQ(path.GetVectorPath()->size(), 4u);

    // The cast picks the constructor for flood data. As with a null library path, the first node
    // alone does not make a path.
    const GridPath none(static_cast<const BFSData<GridNode>*>(nullptr), Cell(3, 2));
    EXPECT_TRUE(none.GetPath().empty());
    EXPECT_EQ(none.GetVectorPath(), nullptr);
    EXPECT_EQ(none.GetLast(), nullptr);

    // A path made from points has positions and end points but no cells or nodes, so code that
    // walks GetPath finds nothing in it.
    const GridPath points(std::vector<glm::vec3>{{1, 0, 1}, {4, 0, 2}});
    EXPECT_TRUE(points.GetPath().empty());
    EXPECT_TRUE(points.GetLibraryPath()->nodes.empty());
    EXPECT_EQ(points.GetVectorPath()->size(), 2u);
    EXPECT_EQ(points.GetLibraryPath()->endPoint, glm::vec3(4, 0, 2));
    EXPECT_EQ(points.GetLibraryPath()->originalStartPoint, glm::vec3(1, 0, 1));
}

// A provider that bars the lower part of column 3.
struct BarColumn : Brasswick::Engine::ITraversalProvider {
    bool CanTraverse(const Brasswick::Engine::Path& path, const Brasswick::Engine::GridGraphNode& node) const override
    {
        // The bar covers (3,0) to (3,3) and leaves (3,4) upwards to the default rule. Calling that
        // rule keeps closed cells closed as well.
        return !(node.X() == 3 && node.Z() <= 3) && DefaultCanTraverse(path, node);
    }
};

// The synchronous search.
// Actions: search between open, closed (occupied) and cut-off cells, with and without a
// provider, on both grids, and with requests it cannot make.
// End: routes end on the asked cell, both end cells keep their walkability, bad requests give
// empty paths.
TEST_F(GridPathTest, CalculatePathOpensBothEndsForTheSearchOnly)
{
    GridPath open = GridPath::CalculatePath(nullptr, walking.get(), Cell(0, 0), Cell(4, 5));
    ASSERT_FALSE(open.GetPath().empty());
    EXPECT_EQ(open.GetPath().front(), Cell(0, 0));
    EXPECT_EQ(open.GetLast(), Cell(4, 5));
    EXPECT_EQ(open.GetVectorPath()->size(), open.GetPath().size());
    // A count above zero would mean that a walkability change is still waiting to reach the graph
    // and could affect a later search.
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u) << "both flushes done";

    // Units stand on both ends: their cells are closed, yet the route is found.
    MakeWalkable(0, 0, false);
    MakeWalkable(4, 5, false);
    const GridPath occupied = GridPath::CalculatePath(nullptr, walking.get(), Cell(0, 0), Cell(4, 5));
    EXPECT_EQ(occupied.GetLast(), Cell(4, 5));
    // The search opens both end cells for itself, so their closed state has to be back once it
    // returns.
    EXPECT_FALSE(Cell(0, 0)->Walkable());
    EXPECT_FALSE(Cell(4, 5)->Walkable());
    // Only the start is reopened, for the searches below; (4,5) stays closed for the rest of the
    // test.
    MakeWalkable(0, 0, true);

    // A corner cut off by closed cells: nothing, and the walkability stays as it was.
    for (const auto& [x, z] : Steps{{6, 5}, {6, 4}, {7, 4}}) MakeWalkable(x, z, false);
    const GridPath cutOff = GridPath::CalculatePath(nullptr, walking.get(), Cell(0, 0), Cell(7, 5));
    EXPECT_TRUE(cutOff.GetPath().empty());
    // Both forms of having no points are accepted after a failed search.
    EXPECT_TRUE(cutOff.GetVectorPath() == nullptr || cutOff.GetVectorPath()->empty());
    EXPECT_FALSE(Cell(7, 5)->Walkable()) << "no ground there";
    // The start was open before the search, so putting the ends back must not close it: the
    // earlier state is restored, not a fixed one.
    EXPECT_TRUE(Cell(0, 0)->Walkable());

    // The provider forces a detour; the block's cell is open to the flying grid only.
    const BarColumn bar;
    const GridPath direct = GridPath::CalculatePath(nullptr, walking.get(), Cell(2, 0), Cell(4, 0));
    const GridPath detour = GridPath::CalculatePath(&bar, walking.get(), Cell(2, 0), Cell(4, 0));
    ASSERT_EQ(detour.GetLast(), Cell(4, 0));
    for (const GridNode* node : detour.GetPath()) EXPECT_FALSE(node->x == 3 && node->z <= 3) << node->ToString();
    // Column 3 can be crossed only at z = 4 or higher. Even with diagonal steps that takes at
    // least 3 + 1.41 + 1.41 + 3, about 8.83, against 2 for the direct row, so a margin of 4 does
    // not depend on the exact route.
    EXPECT_GT(detour.GetDistance(), direct.GetDistance() + 4.0f);
    const GridPath walked = GridPath::CalculatePath(nullptr, walking.get(), Cell(4, 1), Cell(6, 1));
    const GridPath flown = GridPath::CalculatePath(nullptr, flying.get(), flying->GetNode(4, 1), flying->GetNode(6, 1));
    EXPECT_EQ(StepsOf(flown), (Steps{{4, 1}, {5, 1}, {6, 1}}));
    ASSERT_FALSE(walked.GetPath().empty());
    for (const GridNode* node : walked.GetPath()) EXPECT_NE(node, Cell(5, 1));

    // Requests it cannot make.
    EXPECT_TRUE(GridPath::CalculatePath(nullptr, walking.get(), Cell(0, 0), nullptr).GetPath().empty());
    // The start belongs to the other grid, so the two cells do not form a request on the walking
    // grid, although the coordinates exist there.
    EXPECT_TRUE(GridPath::CalculatePath(nullptr, walking.get(), flying->GetNode(0, 0), Cell(2, 2)).GetPath().empty());
    EXPECT_TRUE(GridPath::CalculatePath(nullptr, nullptr, Cell(0, 0), Cell(2, 2)).GetPath().empty());
    // Comes after the flown route because the flying grid cannot be searched from here on. Its
    // cells still exist, but the graph is no longer registered.
    pathfinder->RemoveGraph(flyingGraph.get());
    EXPECT_TRUE(GridPath::CalculatePath(nullptr, flying.get(), flying->GetNode(0, 0), flying->GetNode(2, 2)).GetPath().empty());
    // This grid was built without any graph, unlike the flying one, which had its graph taken
    // away.
    const Grid loose(3, 3, glm::vec3(50.0f));
    EXPECT_TRUE(GridPath::CalculatePath(nullptr, &loose, loose.GetNode(0, 0), loose.GetNode(2, 2)).GetPath().empty());
    // Refused requests must not leave updates behind either, including any made before the
    // refusal.
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u);
}

TEST_F(GridPathTest, CutToADistanceOrACell)
{
    const Steps row{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};  // 4 long
    // This cut ends on a cell and does not interpolate. Without toCell there is a tolerance of
    // 0.1: 3.95 + 0.1 = 4.05 covers the whole length of 4, so all 5 cells stay, while 0.2 + 0.1 =
    // 0.3 ends within the first segment and leaves only the start. With toCell the path must not
    // be longer than asked, so for 3.95 the last cell goes.
    const struct {
        float endDistance;
        bool toCell;
        std::size_t cells;
        glm::vec3 end;
    } cases[] = {
        {4.0f, false, 5, {4.5f, 0, 0.5f}},
        {5.0f, true, 5, {4.5f, 0, 0.5f}},
        {2.5f, false, 3, {2.5f, 0, 0.5f}},  // the sum reaches 2.6 in segment 2
        {2.5f, true, 3, {2.5f, 0, 0.5f}},
        {3.95f, true, 4, {3.5f, 0, 0.5f}},  // longer by less than 0.1: the last cell goes
        {3.95f, false, 5, {4.5f, 0, 0.5f}},
        {0.2f, false, 1, {0.5f, 0, 0.5f}},
    };
    for (const auto& c : cases) {
        GridPath path = Through(row);
        path.Cut(c.endDistance, c.toCell);
        EXPECT_EQ(path.GetPath().size(), c.cells) << c.endDistance << " " << c.toCell;
        EXPECT_EQ(path.GetVectorPath()->size(), c.cells) << c.endDistance << " " << c.toCell;
        EXPECT_EQ(path.GetLibraryPath()->nodes.size(), c.cells) << c.endDistance << " " << c.toCell;
        // Both end points have to follow the cut, or a reader of the library path would still aim
        // for the old target.
        EXPECT_EQ(path.GetLibraryPath()->endPoint, c.end) << c.endDistance << " " << c.toCell;
        EXPECT_EQ(path.GetLibraryPath()->originalEndPoint, c.end) << c.endDistance << " " << c.toCell;
    }
    // Cutting at a cell rebuilds the lists from the cells; absent or last cells change nothing.
    GridPath path = Through(row);
    path.GetVectorPath()->at(1).y = 3.0f;  // a modifier's work
    // (5,5) is not on the path and (4,0) is already its end. The height of 3 surviving both calls
    // shows that the lists were not rebuilt.
    path.Cut(Cell(5, 5));
    path.Cut(Cell(4, 0));
    EXPECT_EQ(path.GetPath().size(), 5u);
    EXPECT_EQ(path.GetVectorPath()->at(1).y, 3.0f);
    path.Cut(Cell(2, 0));
    EXPECT_EQ(StepsOf(path), (Steps{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(path.GetVectorPath()->at(1), Cell(1, 0)->Position()) << "modifier results are lost";
    EXPECT_EQ(path.GetLibraryPath()->endPoint, Cell(2, 0)->Position());
    // Measured on the rebuilt points: had the raised height stayed, the two segments would add up
    // to about 6.32 instead of 2.
    EXPECT_FLOAT_EQ(path.GetDistance(), 2.0f);
}

TEST_F(GridPathTest, SplitDisplayAndRemove)
{
    const Steps row{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    const GridPath path = Through(row);
    // Neighbouring pieces share the split cell, so 5 cells split twice give 2 + 3 + 2. Splitting
    // at the last cell adds a piece of one cell. The split cells are matched in the order given
    // during one walk along the path: after (3,0) the cell (1,0) is already behind, and an unmet
    // (5,5) keeps (2,0) from being tried at all.
    const struct {
        const char* what;
        std::vector<GridNode*> at;
        std::vector<Steps> pieces;
    } cases[] = {
        {"no split", {}, {row}},
        {"two splits", {Cell(1, 0), Cell(3, 0)}, {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}, {3, 0}}, {{3, 0}, {4, 0}}}},
        {"at the last node", {Cell(4, 0)}, {row, {{4, 0}}}},
        {"an unmet node stops the cursor", {Cell(5, 5), Cell(2, 0)}, {row}},
        {"out of order", {Cell(3, 0), Cell(1, 0)}, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{3, 0}, {4, 0}}}},
    };
    for (const auto& c : cases) {
        const std::vector<GridPath> pieces = path.Split(c.at);
        std::vector<Steps> found;
        for (const GridPath& piece : pieces) {
            found.push_back(StepsOf(piece));
            // Each piece carries its own library path, whose end must be the piece's last cell and
            // not the end of the whole route.
            EXPECT_EQ(piece.GetLibraryPath()->endPoint, piece.GetLast()->Position()) << c.what;
        }
        EXPECT_EQ(found, c.pieces) << c.what;
    }

    // Display: from border to border of the end cells.
    const auto two = Through({{0, 0}, {1, 0}}).GetVectorPathForDisplay();
    ASSERT_TRUE(two.has_value());
    // Cell centres are at 0.5 and 1.5, and both ends move to the shared border at x = 1, so a
    // single point remains.
    EXPECT_EQ(*two, (std::vector<glm::vec3>{{1.0f, 0, 0.5f}}));
    const auto longer = path.GetVectorPathForDisplay();
    ASSERT_TRUE(longer.has_value());
    // The ends move from 0.5 to 1.0 and from 4.5 to 4.0. The neighbouring centres at 1.5 and 3.5
    // disappear, leaving the middle cell between the two borders.
    EXPECT_EQ(*longer, (std::vector<glm::vec3>{{1.0f, 0, 0.5f}, {2.5f, 0, 0.5f}, {4.0f, 0, 0.5f}}));
    EXPECT_EQ(path.GetVectorPath()->size(), 5u) << "a copy";

    GridPath removing = Through(row);
    removing.RemoveAtIndex(-1);
    removing.RemoveAtIndex(5);
    // Has to be checked before the valid removals, since each of those writes a log entry. An
    // index of -1 or one equal to the size is ignored silently.
    EXPECT_EQ(log.Count(LogType::Log), 0);
    removing.RemoveAtIndex(1);
    removing.RemoveLast();
    EXPECT_EQ(StepsOf(removing), (Steps{{0, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(removing.GetVectorPath()->size(), 3u);
    // The entry holds the sizes of the three lists before the removal, hence 5 for the first and 4
    // for the second. Equal numbers show that the lists had not drifted apart.
    EXPECT_EQ(log.Count(LogType::Log, {"5 5 5"}), 1);
    EXPECT_EQ(log.Count(LogType::Log, {"4 4 4"}), 1);
    // Cells are found by position with a small tolerance, so an offset of 1e-6 still matches. A
    // removed cell is no longer found even at its exact centre.
    EXPECT_EQ(removing.GetGridNode(Cell(2, 0)->Position() + glm::vec3(0, 0, 1e-6f)), Cell(2, 0));
    EXPECT_EQ(removing.GetGridNode(Cell(1, 0)->Position()), nullptr);
}

// Line of sight through the walking graph.
TEST_F(GridPathTest, RaycastLineBothWays)
{
    // Pairs a cell's graph node with its centre, since a line check needs both the node to start
    // from and the exact point.
    auto point = [](GridNode* cell) { return PathFinding::GraphPoint{cell->GetGraphNode(), cell->Position()}; };
    const auto clear = PathFinding::RaycastLine(point(Cell(0, 0)), point(Cell(4, 0)));
    ASSERT_TRUE(clear.has_value());
    // The trace includes both end nodes, in the direction of the line.
    EXPECT_EQ(clear->front(), Cell(0, 0)->GetGraphNode());
    EXPECT_EQ(clear->back(), Cell(4, 0)->GetGraphNode());
    EXPECT_FALSE(PathFinding::RaycastLine(point(Cell(4, 1)), point(Cell(6, 1)))) << "through the block's cell";
    EXPECT_FALSE(PathFinding::RaycastLine(point(Cell(0, 0)), point(flying->GetNode(4, 0)))) << "two graphs";
    // A missing start node gives no line instead of being looked up from the position.
    EXPECT_FALSE(PathFinding::RaycastLine({nullptr, {}}, point(Cell(4, 0))));
    // One way clear, the other not: a closed start blocks the line back.
    MakeWalkable(4, 0, false);
    EXPECT_FALSE(PathFinding::RaycastLine(point(Cell(0, 0)), point(Cell(4, 0))));

    // An error answer (a start inside no node) counts as blocked, with nothing recorded.
    Brasswick::Engine::LinecastResult hit;
    // The hit and the trace are filled with stale values on purpose, so that the checks below show
    // they are cleared and not merely left empty.
    hit.hitNode = Cell(1, 1)->GetGraphNode();
    std::vector<Brasswick::Engine::GridGraphNode*> trace{Cell(1, 1)->GetGraphNode()};
    // Linecast returns true for blocked, the opposite sense of RaycastLine, which returns a trace
    // when the line is clear.
    EXPECT_TRUE(PathFinding::Linecast(*walkingGraph, {-20, 0, -20}, {2.5f, 0, 2.5f}, nullptr, hit, trace));
    EXPECT_EQ(hit.hitNode, nullptr);
    EXPECT_TRUE(hit.error.empty());
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(PathFinding::Linecast(*walkingGraph, {-20, 0, -20}, {0.5f, 0, 2.5f}, Cell(0, 0)->GetGraphNode(), hit, trace))
        << "the hint node stands in for the start";

    // Graph look-ups: of two graphs of the same node size the first stays.
    EXPECT_EQ(PathFinding::GetGraph<Brasswick::Engine::GridGraph>(1.0f), walkingGraph.get());
    // The size need not match exactly: asking for 0.2 still yields this graph rather than null.
    EXPECT_EQ(PathFinding::GetGraph<Brasswick::Engine::GridGraph>(0.2f), walkingGraph.get());
    EXPECT_EQ(PathFinding::GetContainer(), pathfinder->GetGameObject());
    EXPECT_EQ(PathFinding::GetTileHandlerHelper(), nullptr);
}

TEST_F(GridPathTest, ModifiersThinStraightPaths)
{
    const Steps row{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // The simplifier keeps the start, its successor and the end, so five in a row become three,
    // and three stay as they are. The fast pass drops the successor too. Round the block both keep
    // (6,0), because a line from the first cell to the last would cross the closed cell (5,1).
    const struct {
        const char* what;
        Steps route;
        Steps simplified;
        Steps fast;
    } cases[] = {
        {"five in a row", row, {{0, 0}, {1, 0}, {4, 0}}, {{0, 0}, {4, 0}}},
        {"three in a row", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {2, 0}}},
        {"two", {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"round the block", {{4, 0}, {5, 0}, {6, 0}, {6, 1}, {6, 2}}, {{4, 0}, {5, 0}, {6, 0}, {6, 2}}, {{4, 0}, {6, 0}, {6, 2}}},
    };
    // Exact comparison works here, since the modifiers drop points and do not move the others.
    auto positions = [&](const Steps& steps) {
        std::vector<glm::vec3> out;
        for (const auto& [x, z] : steps) out.push_back(Cell(x, z)->Position());
        return out;
    };
    for (const auto& c : cases) {
        GridPath simple = Through(c.route);
        SimplifierModifier().Apply(*simple.GetLibraryPath());
        EXPECT_EQ(*simple.GetVectorPath(), positions(c.simplified)) << c.what;
        EXPECT_EQ(simple.GetLibraryPath()->nodes.size(), c.simplified.size()) << c.what;
        // After a modifier the cells and the points can differ in number, so an index into one
        // must not be used for the other.
        EXPECT_EQ(simple.GetPath().size(), c.route.size()) << c.what << ": the cells stay";
        // Built anew, because the first modifier has already thinned its path and would hide what
        // this one does.
        GridPath fast = Through(c.route);
        FastDestinationModifier().Apply(*fast.GetLibraryPath());
        EXPECT_EQ(*fast.GetVectorPath(), positions(c.fast)) << c.what;
        EXPECT_EQ(fast.GetLibraryPath()->nodes.size(), c.fast.size()) << c.what;
    }
}

// The physics modifier's settings.
TEST_F(GridPathTest, RaycastModifierSettings)
{
    // A bend round the pillar's corner: a thin line from the first to the last point misses
    // the pillar by 0.2, a sphere of 0.25 does not.
    const std::vector<glm::vec3> bend{{1.5f, 0.5f, 1.7f}, {2.0f, 0.5f, 1.4f}, {2.5f, 0.5f, 1.7f}};
    // left is 2 when the middle point of the bend is dropped and 3 when it stays. A sphere is
    // swept only when it is asked for and its radius is above zero; otherwise a thin line is
    // tested. Zero or negative passes leave the path untouched.
    const struct {
        const char* what;
        int iterations;
        bool physics, graph, thick;
        float radius;
        std::size_t left;
    } cases[] = {
        {"a thin line", 2, true, false, false, 0.25f, 2},
        {"a sphere sweep", 2, true, false, true, 0.25f, 3},
        {"sweep asked, no radius", 2, true, false, true, 0.0f, 2},
        {"negative radius: a thin line", 2, true, false, true, -1.0f, 2},
        {"no pass", 0, true, false, true, 0.25f, 3},
        {"negative passes", -3, true, false, false, 0.0f, 3},
        {"neither test", 2, false, false, false, 0.0f, 3},
    };
    for (const auto& c : cases) {
        // The fixture's log spans the whole test, so entries of the previous case would spoil the
        // counts below.
        log.entries.clear();
        BrasswickRaycastModifier modifier;
        modifier.iterations = c.iterations;
        modifier.useRaycasting = c.physics;
        modifier.useGraphRaycasting = c.graph;
        modifier.thickRaycast = c.thick;
        modifier.thickRaycastRadius = c.radius;
        // Bit 12 alone, which is 4096, the same mask that the scene's walker carries.
        modifier.mask = 1 << 12;
        Brasswick::Engine::Path path;
        path.vectorPath = bend;
        modifier.Apply(path);
        EXPECT_EQ(path.vectorPath.size(), c.left) << c.what;
        const bool warned = log.Count(LogType::Warning, {BrasswickRaycastModifier::kNoRaycastWarning}) == 1;
        // The warning is expected only when both tests are off and at least one pass was asked
        // for.
        EXPECT_EQ(warned, !c.physics && !c.graph && c.iterations > 0) << c.what;
        // Besides the expected warning, no other warning or error may appear.
        EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), warned ? 1 : 0) << c.what;
    }
    // The graph test: a line through the block's cell is refused, one in the open is not.
    BrasswickRaycastModifier graphOnly;
    graphOnly.useRaycasting = false;
    graphOnly.useGraphRaycasting = true;
    // With null nodes the modifier has to find them from the two positions.
    EXPECT_FALSE(graphOnly.ValidateLine(nullptr, nullptr, Cell(4, 1)->Position(), Cell(6, 1)->Position()));
    EXPECT_TRUE(graphOnly.ValidateLine(nullptr, nullptr, Cell(0, 0)->Position(), Cell(3, 0)->Position()));
    // The positions are those of the clear line above; the refusal comes from the nodes belonging
    // to different graphs.
    EXPECT_FALSE(graphOnly.ValidateLine(Cell(0, 0)->GetGraphNode(), flying->GetNode(3, 0)->GetGraphNode(),
                                        Cell(0, 0)->Position(), Cell(3, 0)->Position()))
        << "two graphs";

    std::vector<glm::vec3> points{{0, 0, 0}, {3, 0, 0}, {3, 0, 3}};
    BrasswickRaycastModifier::Subdivide(points);
    // Each segment gains two points, at 0.33 and 0.66 of its length, so 3 points become 2 * 3 + 1
    // = 7. The original points land on indices 0, 3 and 6.
    ASSERT_EQ(points.size(), 7u);
    ExpectNear(points[1], {0.99f, 0, 0}, "0.33");
    ExpectNear(points[2], {1.98f, 0, 0}, "0.66");
    EXPECT_EQ(points[3], glm::vec3(3, 0, 0));
    ExpectNear(points[5], {3, 0, 1.98f}, "0.66");
    EXPECT_EQ(points[6], glm::vec3(3, 0, 3));
    // A single point has no segment to divide and must come back alone.
    std::vector<glm::vec3> single{{1, 1, 1}};
    BrasswickRaycastModifier::Subdivide(single);
    EXPECT_EQ(single.size(), 1u);
}

// A unit's seeker runs the modifiers its object carries, read from the scene, in their order.
TEST_F(GridPathTest, SeekerRunsTheSceneModifiersInOrder)
{
    Brasswick::Engine::GameObject* walker = nullptr;
    for (Brasswick::Engine::GameObject* root : scene->GetRootGameObjects()) {
        // Only root objects are searched by name, and the last match would win if the name
        // occurred twice.
        if (root->Name() == "Walker") walker = root;
    }
    ASSERT_NE(walker, nullptr);
    const auto* raycast = walker->GetComponent<BrasswickRaycastModifier>();
    ASSERT_NE(raycast, nullptr);
    EXPECT_EQ(raycast->iterations, 3);
    EXPECT_EQ(raycast->mask, 4096);
    EXPECT_TRUE(raycast->thickRaycast);
    EXPECT_FLOAT_EQ(raycast->thickRaycastRadius, 0.25f);
    // The modifiers run by ascending order, so the simplifier at 1 comes before the fast pass at
    // 15 and the raycast at 40.
    EXPECT_EQ(walker->GetComponent<SimplifierModifier>()->Order(), 1);
    EXPECT_EQ(walker->GetComponent<FastDestinationModifier>()->Order(), 15);
    EXPECT_EQ(raycast->Order(), 40);
    const auto* seeker = walker->GetComponent<Brasswick::Engine::Seeker>();
    ASSERT_NE(seeker, nullptr);

    // Simplifier first (start, successor, end), then the fast pass (start, end).
    GridPath path = Through({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    path.ApplyModifiers(seeker);
    // The simplifier leaves (0,0), (1,0), (4,0), and the fast pass drops (1,0). The raycast pass
    // then gets two points with nothing between them to remove.
    EXPECT_EQ(*path.GetVectorPath(), (std::vector<glm::vec3>{Cell(0, 0)->Position(), Cell(4, 0)->Position()}));
    path.ApplyModifiers(nullptr);
    // Neither the modifiers nor a null seeker touch the cells, so all 5 remain while the points
    // are down to 2.
    EXPECT_EQ(path.GetPath().size(), 5u);
}

} // namespace
