/*
 * Checks how a square grid turns steps into directions, orders its neighbours and wraps the nodes
 * of a scanned graph. The two configuration tests need no graph; the fixture scans a small height
 * map through a Pathfinder and lays a Grid over the resulting GridGraph, so that cells, graph
 * nodes and world positions can be compared. Directions are compared by address, because the
 * configuration hands out the static objects of GridConfigSquare. The cell tests share the
 * fixture's geometry, so a change of its size, centre or obstacles changes their expected numbers.
 */
#include "grid/Grid.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "grid/IGridNodeDirection.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/HeightMapScanSource.h"
#include "platform/pathfinding/Pathfinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace GridTestFile {

using namespace Cindral::Dungeon::Grids;
using Brasswick::Engine::GridGraph;
using Brasswick::Engine::GridGraphSettings;
using Brasswick::Engine::HeightMapScanSource;
using Brasswick::Engine::Pathfinder;

// Looks the direction up by address and not by value, so that a failed pointer comparison can
// print a readable name. An object other than the eight listed gives "?", even if its offset
// equals one of theirs.
const char* NameOf(const IGridNodeDirection& direction)
{
    struct Named {
        const IGridNodeDirection* direction;
        const char* name;
    };
    const Named names[] = {
        {&GridConfigSquare::top, "top"},           {&GridConfigSquare::topLeft, "topLeft"},
        {&GridConfigSquare::topRight, "topRight"}, {&GridConfigSquare::right, "right"},
        {&GridConfigSquare::left, "left"},         {&GridConfigSquare::bottom, "bottom"},
        {&GridConfigSquare::bottomLeft, "bottomLeft"}, {&GridConfigSquare::bottomRight, "bottomRight"},
    };
    for (const Named& named : names) {
        if (named.direction == &direction) return named.name;
    }
    return "?";
}

// Unit vector on the ground plane for an angle in degrees, counted from +x towards +z: 0 gives (1,
// 0, 0) and 90 gives about (0, 0, 1). Negative angles lie on the -z side, which the tables call
// bottom.
glm::vec3 AtAngle(float degrees)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

TEST(GridConfigDefaultTest, DirectionOfAStepFollowsTheSectorsAndTheirBoundaries)
{
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
        const IGridNodeDirection* expected;
    };
    const glm::vec3 o(0.0f);
    // The sectors are 45 degrees wide, open at the lower end and closed at the upper one: right
    // runs from above -22.5 up to 22.5, topRight from above 22.5 up to 67.5. So 22.5 still reads
    // right, while -22.5 already reads bottomRight.
    const Case cases[] = {
        {o, {0, 0, -1}, &GridConfigSquare::bottom},
        {o, {-1, 0, 0}, &GridConfigSquare::left},
        {o, {1, 0, 1}, &GridConfigSquare::topRight},
        {o, {0, 0, 1}, &GridConfigSquare::top},
        {o, {-1, 0, -1}, &GridConfigSquare::bottomLeft},
        {o, {1, 0, -1}, &GridConfigSquare::bottomRight},
        {o, {-1, 0, 1}, &GridConfigSquare::topLeft},
        // A boundary goes to the sector whose range ends there.
        {o, AtAngle(22.5f), &GridConfigSquare::right},
        {o, AtAngle(22.6f), &GridConfigSquare::topRight},
        {o, AtAngle(67.5f), &GridConfigSquare::topRight},
        {o, AtAngle(-22.5f), &GridConfigSquare::bottomRight},
        {o, AtAngle(-22.4f), &GridConfigSquare::right},
        {o, AtAngle(180.0f - 22.5f), &GridConfigSquare::topLeft},
        // Equal points, and a step from elsewhere than the origin; height only tilts the angle.
        {o, o, &GridConfigSquare::right},
        {{5, 3, 5}, {5, 3, 5}, &GridConfigSquare::right},
        {{10, 0, 10}, {9, 0, 10}, &GridConfigSquare::left},
        {{2, 0, 2}, {2, 5, 3}, &GridConfigSquare::top},
    };
    const GridConfigDefault config;
    for (const Case& c : cases) {
        const IGridNodeDirection& found = config.GetDirection(c.from, c.to);
        EXPECT_EQ(&found, c.expected) << "to (" << c.to.x << ", " << c.to.y << ", " << c.to.z << "): got "
                                      << NameOf(found) << ", expected " << NameOf(*c.expected);
    }
    // Every direction's own offset is a step in that direction.
    for (const IGridNodeDirection* direction : config.GetAvailableDirection()) {
        const glm::vec3 step(direction->GetOffset());
        EXPECT_EQ(&config.GetDirection(o, step), direction) << NameOf(*direction);
        // The same round trip through the angle. It holds only while GetAngle counts as AtAngle
        // does, from +x towards +z.
        EXPECT_EQ(&config.GetDirection(o, AtAngle(direction->GetAngle())), direction) << NameOf(*direction);
    }
}

TEST(GridConfigDefaultTest, SquareLayoutProbesStraightDirectionsFirst)
{
    const GridConfigDefault config;
    std::vector<std::string> order;
    for (const IGridNodeDirection* direction : config.GetAvailableDirection()) order.push_back(NameOf(*direction));
    EXPECT_EQ(order, (std::vector<std::string>{"top", "right", "bottom", "left", "topLeft", "topRight", "bottomLeft",
                                               "bottomRight"}));
    EXPECT_EQ(config.GetNodeSize(), glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(config.GetIndexResolution(), GridConfigDefault::GRID_INDEX_RESOLUTION);
    EXPECT_EQ(config.GetGridResolution(), 1);
}

// A 4 x 3 grid graph centred at (10, 0, 20), read from a height map: cell (1, 1) blocked, cell
// (3, 2) raised beyond the climb.
class ScannedGridTest : public ::testing::Test {
protected:
    // The steps depend on each other: the graph is added and the scan source set before Scan fills
    // the nodes, and the grid is built last, over nodes that already carry their heights and
    // blocked state.
    ScannedGridTest()
    {
        GridGraphSettings settings;
        settings.name = "1x1";
        settings.width = 4;
        settings.depth = 3;
        // Width 4 and depth 3 around (10, 20) put the corner at x = 10 - 2 = 8 and z = 20 - 1.5 =
        // 18.5, which is the origin given to the height map below. Moving one without the other
        // shifts the obstacles to other cells.
        settings.center = {10.0f, 0.0f, 20.0f};
        settings.cutCorners = false;
        settings.maxClimb = 0.6f;
        settings.collision.shape = Brasswick::Engine::IGraphScanSource::Shape::Ray;
        settings.collision.diameter = 0.0f;
        // The mask has to contain the bit that marks cell (1, 1) below, or the scan would not take
        // that cell for an obstacle.
        settings.collision.mask = kObstacle;
        graph = pathfinder.AddGridGraph(settings);
        auto source = std::make_shared<HeightMapScanSource>(glm::vec3(8.0f, 0.0f, 18.5f), 4, 3);
        source->SetBlocked(1, 1, kObstacle);
        source->SetHeight(3, 2, 2.0f);
        pathfinder.SetScanSource(source);
        pathfinder.Scan();
        grid = std::make_unique<Grid>(4, 3, graph);
    }

    static constexpr std::uint32_t kObstacle = 1u << 4;
    // Members are destroyed in reverse order, so the grid goes before the graph pointer and the
    // pathfinder it was built on.
    Pathfinder pathfinder;
    std::shared_ptr<GridGraph> graph;
    std::unique_ptr<Grid> grid;
};

TEST_F(ScannedGridTest, CellsWrapTheGraphNodes)
{
    EXPECT_EQ(grid->Graph(), graph.get());
    ASSERT_EQ(grid->GetNodes().size(), 12u);
    for (const auto& cell : grid->GetNodes()) {
        ASSERT_NE(cell->GetGraphNode(), nullptr);
        EXPECT_EQ(cell->GetGraphNode(), graph->GetNode(cell->x, cell->z));
        EXPECT_EQ(grid->GetNode(*cell->GetGraphNode()), cell);
        EXPECT_EQ(cell->Position(), cell->GetGraphNode()->Position());
    }
    // Half a cell in from the corner (8, 18.5).
    EXPECT_EQ(grid->GetNode(0, 0)->Position(), glm::vec3(8.5f, 0.0f, 19.0f));
    EXPECT_FALSE(grid->GetNode(1, 1)->Walkable());
    EXPECT_EQ(grid->GetNode(3, 2)->Position().y, 2.0f);
}

TEST_F(ScannedGridTest, NodeAtAWorldPositionRoundsInsideAndTakesTheNearestOutside)
{
    struct Case {
        glm::vec3 position;
        int x;
        int z;
    };
    // Inside the grid the nearest centre wins. From the centre (8.5, 19) the point (9.1, 19.6) is
    // 0.6 away on both axes and rounds to cell (1, 1), while (8.9, 19.4) is 0.4 away and stays in
    // (0, 0). In the last case x = 10 lies midway between the centres 9.5 and 10.5.
    const Case cases[] = {
        {{8.5f, 0.0f, 19.0f}, 0, 0},
        {{8.9f, 7.0f, 19.4f}, 0, 0},  // height is ignored
        {{9.1f, 0.0f, 19.6f}, 1, 1},
        {{11.5f, 0.0f, 21.0f}, 3, 2},
        {{-40.0f, 0.0f, 20.0f}, 0, 1},  // off the left edge, nearest on the ground plane
        {{30.0f, 0.0f, 0.0f}, 3, 0},
        {{10.0f, 0.0f, 100.0f}, 1, 2},  // two cells equally near: the first in grid order
    };
    for (const Case& c : cases) {
        const GridNode* cell = grid->GetNode(c.position);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->x, c.x) << c.position.x << ", " << c.position.z;
        EXPECT_EQ(cell->z, c.z) << c.position.x << ", " << c.position.z;
    }
    // A grid without columns has no nearest cell, so the answer is null although the position is
    // that of a node in the graph.
    EXPECT_EQ(Grid(0, 5, graph).GetNode(glm::vec3(8.5f, 0.0f, 19.0f)), nullptr);
}

// Without walls (the height map has no "NotWalkable" colliders) every raw neighbour is linked,
// blocked and raised cells included: walkability and climb are the floods' and paths' business.
TEST_F(ScannedGridTest, WithoutWallsEveryRawNeighbourIsLinked)
{
    for (GridNode* cell : grid->GetNodes()) {
        std::vector<GridNode*> raw;
        for (const IGridNodeDirection* direction : GridConfigSquare::directions) {
            GridNode* other = cell->GetRawNode(*direction);
            EXPECT_EQ(cell->GetNode(*direction), other) << cell->x << ", " << cell->z << " " << NameOf(*direction);
            if (other) raw.push_back(other);
        }
        EXPECT_EQ(cell->GetBFSConnectedNodes(), raw) << "in probing order";
    }
    // The corner has its right, top and topRight neighbours; the last is the blocked cell (1, 1),
    // which still counts.
    EXPECT_EQ(grid->GetNode(0, 0)->GetBFSConnectedNodes().size(), 3u);
    EXPECT_EQ(grid->GetNode(2, 1)->GetRawNode(GridConfigSquare::left), grid->GetNode(1, 1));
}

TEST_F(ScannedGridTest, InnerPointsAndBoundsSurroundTheCell)
{
    const GridNode* cell = grid->GetNode(3, 2);
    const glm::vec3 p = cell->Position();
    const auto points = cell->GetInnerPoints();
    // The centre comes first, then the corners in the order (+x, +z), (-x, +z), (-x, -z), (+x,
    // -z). The index used for the wide grid below depends on this order.
    const glm::vec3 expected[] = {p, p + glm::vec3(0.2f, 0, 0.2f), p + glm::vec3(-0.2f, 0, 0.2f),
                                  p + glm::vec3(-0.2f, 0, -0.2f), p + glm::vec3(0.2f, 0, -0.2f)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i], expected[i]) << i;
    }
    const Brasswick::Engine::Bounds bounds = cell->GetBounds();
    EXPECT_EQ(bounds.center, p);
    // The box takes its ground size from the configuration but is 100 high, 50 above and 50 below
    // the cell, although GetNodeSize reports a height of 0.
    EXPECT_EQ(bounds.Size(), glm::vec3(1.0f, 100.0f, 1.0f));

    // The factor is the grid's own configuration's.
    struct WideConfig : IGridConfig {
        // Directions are forwarded to a default configuration, so the wide grid keeps the usual
        // eight neighbours and the checks below see the node size and the factor change.
        GridConfigDefault square;
        std::span<const IGridNodeDirection* const> GetAvailableDirection() const override
        {
            return square.GetAvailableDirection();
        }
        const IGridNodeDirection& GetDirection(const glm::vec3& from, const glm::vec3& to) const override
        {
            return square.GetDirection(from, to);
        }
        glm::vec3 GetNodeSize() const override { return {2.0f, 0.0f, 2.0f}; }
        int GetGridResolution() const override { return 1; }
        int GetIndexResolution() const override { return 1; }
        float GetInnerPointFactor() const override { return 0.45f; }
    };
    Grid wide(4, 3, graph, std::make_shared<WideConfig>());
    // The offset is the factor itself, 0.45, and not 0.45 times the node size of 2. The bounds, in
    // contrast, do follow the node size.
    EXPECT_EQ(wide.GetNode(3, 2)->GetInnerPoints()[3], p + glm::vec3(-0.45f, 0, -0.45f));
    EXPECT_EQ(wide.GetNode(3, 2)->GetBounds().Size(), glm::vec3(2.0f, 100.0f, 2.0f));
}

} // namespace
