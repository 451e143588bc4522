/*
 * Checks the area shapes (circle, cone and line) that decide whether a point, or a grid cell, lies
 * in reach of an origin. InArea tests one point by its floored distance, its optional height
 * bounds and, for cone and line, its angle to the look-at direction. GetNodes applies the same
 * test to the inner points of grid cells, at the origin's height, and then runs the caller's
 * exclusions. Later tests cover the function that replaces the raw range, a comparison with a full
 * scan of the grid, serialization, and a room's real grids.
 */
#include "support/BattleGridFixture.h"
#include "support/GameContent.h"

#include "grid/AreaRangeCircle.h"
#include "grid/AreaRangeCone.h"
#include "grid/AreaRangeLine.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/SaveTypes.h"
#include "tasks/exploration/BattleGameplayConfig.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace AreaRangeTests {
namespace {

using namespace Cindral::Dungeon::Grids;
using Brasswick::Utils::ValueRangeFloat;
using Cindral::Dungeon::Exploration::BattleGameplayConfig;

// A point `distance` away from the origin, `degrees` off the +z axis towards +x.
glm::vec3 Off(float degrees, float distance = 3.0f)
{
    // 0 degrees gives (0, 0, 3) and 90 degrees gives (3, 0, 0) at the default distance; a negative
    // angle goes towards -x.
    return distance * glm::vec3(std::sin(glm::radians(degrees)), 0.0f, std::cos(glm::radians(degrees)));
}

using Cells = std::set<std::pair<int, int>>;

// Turns nodes into grid coordinates that can be compared. The set drops order and repeats, so it
// tells which cells were taken and nothing more. The nodes must not be null.
Cells Indices(const std::vector<GridNode*>& nodes)
{
    Cells cells;
    for (const GridNode* node : nodes) cells.emplace(node->x, node->z);
    return cells;
}

TEST(AreaRangeTest, DistanceIsFlooredToATenthInSinglePrecision)
{
    const struct {
        glm::vec3 b;
        float expected;
    } cases[] = {
        {{2.05f, 0, 0}, 2.0f}, {{2.15f, 0, 0}, 2.1f}, {{0.09f, 0, 0}, 0.0f}, {{0.1f, 0, 0}, 0.1f},
        {{3, 4, 0}, 5.0f},     {{0, 0, 4.05f}, 4.0f}, {{0, 0, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        const float distance = BattleGameplayConfig::GetDistance(glm::vec3(0.0f), c.b);
        // Exact equality pins the arithmetic to float. For a length of 5, the float quotient 5 /
        // 0.1f rounds to 50 and gives 5.0; in double it would be 49.9999993, floor to 49 and give
        // 4.9.
        EXPECT_EQ(distance, std::floor(glm::length(c.b) / 0.1f) * 0.1f) << c.b.x << "," << c.b.y << "," << c.b.z;
        // A floored value such as 21 * 0.1f need not be the float nearest to 2.1, hence the
        // tolerance against the readable number.
        EXPECT_NEAR(distance, c.expected, 1e-5f) << c.b.x << "," << c.b.y << "," << c.b.z;
    }
}

TEST(AreaRangeTest, CircleHoldsTheFlooredDistancesOfItsRangeAndItsHeightBounds)
{
    // Both ends of the range belong to it, and the distance is floored before it is compared. So
    // 2.05 counts as 2.0 and is in, while 0.95 counts as 0.9 and misses a minimum of 1. The point
    // (1, 1, 0) is 1.41 away, floored to 1.4, so only the height bounds can reject it.
    const struct {
        const char* what;
        ValueRangeFloat range;
        bool yConstraint;
        glm::vec3 point;
        bool inside;
    } cases[] = {
        {"2.05 floors to 2.0", {0, 2}, false, {2.05f, 0, 0}, true},
        {"2.15 floors to 2.1", {0, 2}, false, {2.15f, 0, 0}, false},
        {"the maximum belongs", {0, 2}, false, {0, 0, 2}, true},
        {"the minimum belongs", {1, 3}, false, {1, 0, 0}, true},
        {"a ring from 1 leaves out its origin", {1, 3}, false, {0, 0, 0}, false},
        {"just short of the minimum", {1, 3}, false, {0.95f, 0, 0}, false},
        {"ends stored in reverse", {3, 1}, false, {2, 0, 0}, true},
        {"the distance is three-dimensional (2.12)", {0, 2}, false, {1.5f, 1.5f, 0}, false},
        {"a point 1 above passes without height bounds", {0, 2}, false, {1, 1, 0}, true},
        {"a point 1 above fails bounds -0.5..0.5", {0, 2}, true, {1, 1, 0}, false},
        {"a point 0.5 below is on the bound", {0, 2}, true, {1, -0.5f, 0}, true},
        {"a point 0.6 below fails", {0, 2}, true, {1, -0.6f, 0}, false},
    };
    for (const auto& c : cases) {
        AreaRangeCircle circle;
        circle.SetRange(c.range);
        // Without the flag no bounds are set at all, which is a different state from having wide
        // ones.
        if (c.yConstraint) circle.SetYConstraint({-0.5f, 0.5f});
        // The look-at point plays no part in a circle.
        EXPECT_EQ(circle.InArea(glm::vec3(0.0f), glm::vec3(-7, 3, 1), c.point), c.inside) << c.what;
    }
}

TEST(AreaRangeTest, ConeHoldsPointsWithinHalfItsOpeningOfTheLookAtDirection)
{
    const glm::vec3 ahead(0, 0, 5);
    // Seen from the origin this look-at rises at 45 degrees, far more than half of the 20 degree
    // opening used with it.
    const glm::vec3 above(0, 2, 2);
    // The opening is the full angle, so 90 allows 45 degrees to either side, the edge included.
    // The origin has no direction of its own, so the range alone decides it. Snapping turns the
    // look-at (0, 2, 2) into (0, 0, 2), which puts (0, 0, 3) straight ahead. The tested point is
    // not levelled: (0, 2, 2) stays 45 degrees off a level look-at and fails an opening of 20.
    const struct {
        const char* what;
        float angle;
        ValueRangeFloat range;
        bool snap;
        glm::vec3 lookAt;
        glm::vec3 point;
        bool inside;
    } cases[] = {
        {"45 degrees off, opening 90", 90, {0, 4}, false, ahead, {2, 0, 2}, true},
        {"46 degrees off, opening 90", 90, {0, 4}, false, ahead, Off(46), false},
        {"45 degrees off on the other side", 90, {0, 4}, false, ahead, {-2, 0, 2}, true},
        {"straight behind", 90, {0, 4}, false, ahead, {0, 0, -2}, false},
        {"in the opening but past the range", 90, {0, 2}, false, ahead, {0, 0, 2.15f}, false},
        {"the origin itself, range from 0", 10, {0, 4}, false, ahead, {0, 0, 0}, true},
        {"the origin itself, range from 1", 10, {1, 4}, false, ahead, {0, 0, 0}, false},
        {"look-at on the origin counts as straight ahead", 10, {0, 4}, false, {0, 0, 0}, {3, 0, 0}, true},
        {"a raised look-at tilts the cone", 20, {0, 4}, false, above, {0, 0, 3}, false},
        {"snapped, the raised look-at is level", 20, {0, 4}, true, above, {0, 0, 3}, true},
        {"a raised point is measured unflattened", 20, {0, 4}, true, ahead, {0, 2, 2}, false},
    };
    for (const auto& c : cases) {
        AreaRangeCone cone;
        cone.angle = c.angle;
        cone.snapLookAtYWithOrigin = c.snap;
        cone.SetRange(c.range);
        EXPECT_EQ(cone.InArea(glm::vec3(0.0f), c.lookAt, c.point), c.inside) << c.what;
    }
}

TEST(AreaRangeTest, LineHoldsPointsAtMostOneDegreeOffTheLookAtDirection)
{
    const glm::vec3 ahead(0, 0, 5);
    const glm::vec3 above(0, 2, 2);
    // One degree to either side is still in. The limit is an angle, so the strip widens with
    // distance: at 3 units it reaches about 0.05 sideways. A distance of 4.15 floors to 4.1 and is
    // past the range of 4.
    const struct {
        const char* what;
        bool snap;
        glm::vec3 lookAt;
        glm::vec3 point;
        bool inside;
    } cases[] = {
        {"straight ahead", false, ahead, {0, 0, 3}, true},
        {"1 degree off", false, ahead, Off(1), true},
        {"1 degree off the other way", false, ahead, Off(-1), true},
        {"1.5 degrees off", false, ahead, Off(1.5f), false},
        {"ahead but past the range", false, ahead, {0, 0, 4.15f}, false},
        {"a raised look-at tilts the line", false, above, {0, 0, 3}, false},
        {"snapped, the raised look-at is level", true, above, {0, 0, 3}, true},
        {"the origin itself", false, ahead, {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        AreaRangeLine line;
        line.snapLookAtYWithOrigin = c.snap;
        line.SetRange({0, 4});
        EXPECT_EQ(line.InArea(glm::vec3(0.0f), c.lookAt, c.point), c.inside) << c.what;
    }
}

// The range function turns the raw range at every query, so a rule whose range grows (a shield
// buff's) is seen at once; a range given to the query wins over both.
TEST(AreaRangeTest, TheRangeFunctionIsAppliedAtEveryQuery)
{
    AreaRangeCircle circle;
    // An area that was never given a range answers with a maximum of 0, so a point 2 away is out.
    EXPECT_EQ(circle.GetRange().Max(), 0.0f);
    EXPECT_FALSE(circle.InArea(glm::vec3(0.0f), glm::vec3(0.0f), {2, 0, 0}));

    float reach = 1.0f;
    int calls = 0;
    ValueRangeFloat seenRaw;
    circle.SetRange({0, 9});
    // The function captures these locals by reference, so changing `reach` later changes the next
    // answer without another call to the circle.
    circle.Initialize([&](const ValueRangeFloat& raw) {
        ++calls;
        seenRaw = raw;
        return ValueRangeFloat{0, reach};
    });
    EXPECT_FALSE(circle.InArea(glm::vec3(0.0f), glm::vec3(0.0f), {2, 0, 0}));
    // The function is handed the raw range, while the range it returns is what the point was
    // tested against.
    EXPECT_EQ(seenRaw.Max(), 9.0f);
    reach = 3.0f;
    EXPECT_TRUE(circle.InArea(glm::vec3(0.0f), glm::vec3(0.0f), {2, 0, 0}));
    // Two queries, two calls: a result kept from the first would have missed the new reach.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(circle.GetRawRange().Max(), 9.0f);
    EXPECT_EQ(circle.GetRange().Max(), 3.0f);

    // The function would still allow 3 here, but the given range stops at 1, so the point 2 away
    // is out.
    const ValueRangeFloat given{0, 1};
    EXPECT_FALSE(circle.InArea(glm::vec3(0.0f), glm::vec3(0.0f), {2, 0, 0}, &given));

    Grid grid(5, 1);
    // GetNodes goes through the function too. The nearest inner point of cell (2, 0) is 1.81 away,
    // floored to 1.8: out at a reach of 1, in at 2.
    reach = 1.0f;
    EXPECT_EQ(Indices(circle.GetNodes(grid, glm::vec3(0.0f), glm::vec3(0.0f))), (Cells{{0, 0}, {1, 0}}));
    reach = 2.0f;
    EXPECT_EQ(Indices(circle.GetNodes(grid, glm::vec3(0.0f), glm::vec3(0.0f))), (Cells{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(AreaRangeTest, CellsAreTakenWhenOneInnerPointAtTheOriginsHeightIsInside)
{
    Grid grid(5, 5);
    const glm::vec3 centre(2, 0, 2);
    const Cells plus{{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3}};
    // Inner points sit 0.2 short of a neighbour's full step, so a side cell is reached at
    // sqrt(0.8² + 0.2²) = 0.82. With a range of 0.7 only the origin's cell is left. In the ring
    // from 1 to 1, no inner point of the origin's cell is far enough out, while the centres of the
    // side cells lie at exactly 1.
    const struct {
        const char* what;
        ValueRangeFloat range;
        glm::vec3 origin;
        Cells expected;
    } cases[] = {
        // The nearest inner point of a side cell is 0.82 away (floored 0.8).
        {"only the origin's cell", {0, 0.7f}, centre, {{2, 2}}},
        {"side cells by an inner point", {0, 0.8f}, centre, plus},
        // A corner cell's nearest inner point is 1.13 away (floored 1.1).
        {"side cells by their centres, corners out", {0, 1.0f}, centre, plus},
        {"a ring leaves out the origin's cell", {1.0f, 1.0f}, centre, {{1, 2}, {3, 2}, {2, 1}, {2, 3}}},
        // Tested at the origin's height: an origin 5 above selects the same cells.
        {"a raised origin selects the same cells", {0, 0.8f}, centre + glm::vec3(0, 5, 0), plus},
    };
    for (const auto& c : cases) {
        AreaRangeCircle circle;
        circle.SetRange(c.range);
        EXPECT_EQ(Indices(circle.GetNodes(grid, c.origin, c.origin)), c.expected) << c.what;
    }
}

// A height bound only compares 0 with its range in GetNodes, while InArea on the real point
// keeps the height difference.
TEST(AreaRangeTest, HeightBoundsRejectARaisedPointButNotItsCell)
{
    Grid grid(5, 5);
    AreaRangeCircle circle;
    circle.SetRange({0, 2});
    circle.SetYConstraint({-0.5f, 0.5f});
    const glm::vec3 origin(2, 0, 2);
    // The point is 1 above the origin and outside the bounds. Its cell is tested level with the
    // origin, where the height difference is 0 and within them.
    EXPECT_FALSE(circle.InArea(origin, origin, {3, 1, 2}));
    EXPECT_TRUE(Indices(circle.GetNodes(grid, origin, origin)).contains({3, 2}));

    // Bounds that leave out 0 leave out every cell.
    circle.SetYConstraint({0.5f, 1.5f});
    // With the bounds moved up the same point is in: it is 1 higher and 1.41 away, floored to 1.4.
    EXPECT_TRUE(circle.InArea(origin, origin, {3, 1, 2}));
    EXPECT_TRUE(circle.GetNodes(grid, origin, origin).empty());
}

TEST(AreaRangeTest, ConeAndLineCellsFollowTheLevelledLookAt)
{
    Grid grid(7, 7);
    const glm::vec3 origin(3, 0, 0);
    // From the origin this look-at is 6 up and 3 ahead, about 63 degrees above level.
    const glm::vec3 raised(3, 6, 3);
    AreaRangeLine line;
    line.SetRange({0, 3});
    line.snapLookAtYWithOrigin = true;
    EXPECT_EQ(Indices(line.GetNodes(grid, origin, raised)), (Cells{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    line.snapLookAtYWithOrigin = false;
    // Without snapping the line points upwards, while cells are tested at the origin's height and
    // so lie at least 63 degrees off it. The origin's own cell remains, because its centre is the
    // origin and has no direction.
    EXPECT_EQ(Indices(line.GetNodes(grid, origin, raised)), (Cells{{3, 0}}));

    AreaRangeCone cone;
    cone.SetRange({0, 2});
    cone.angle = 90;
    cone.snapLookAtYWithOrigin = true;
    // Side cells at 90 degrees stay out; (2, 2) is in by its inner point (-0.8, 1.8), 1.97 away.
    EXPECT_EQ(Indices(cone.GetNodes(grid, origin, raised)), (Cells{{3, 0}, {3, 1}, {3, 2}, {2, 1}, {4, 1}, {2, 2}, {4, 2}}));
    cone.snapLookAtYWithOrigin = false;
    // Half the opening is 45 degrees, less than the 63 degree tilt, so the cone too is left with
    // the origin's cell.
    EXPECT_EQ(Indices(cone.GetNodes(grid, origin, raised)), (Cells{{3, 0}}));
}

// GetNodes takes exactly the cells a test of every inner point of every cell takes: what it
// leaves out unasked lies beyond reach, even where the flooring of distances pulls a point just
// past the outer distance back in (a side cell's inner point 0.82 away is in at 0.8).
TEST(AreaRangeTest, CellsAreThoseOfATestOfEveryInnerPointOfEveryCell)
{
    Grid grid(9, 9);
    AreaRangeCircle circle;
    AreaRangeCone cone;
    cone.angle = 90;
    AreaRangeLine line;
    const AreaRange* shapes[] = {&circle, &cone, &line};
    // Values such as 0.85 and 3.15 lie between tenths, where flooring lets in points beyond the
    // stated maximum: 3.19 counts as 3.1 and passes 3.15. {0, 0} accepts nothing a tenth or more
    // away, and {0, 40} spans the whole grid.
    const ValueRangeFloat ranges[] = {{0, 0}, {0, 0.8f}, {0, 0.85f}, {1, 2.2f}, {0, 3.15f}, {2.5f, 4}, {0, 11.9f}, {0, 40}};
    // One origin sits on a cell centre, one is raised and off centre, and two lie outside the
    // grid, where a search limited to nearby cells has to be cut at the edges.
    const glm::vec3 origins[] = {{4, 0, 4}, {0.37f, 2, 6.61f}, {-2.5f, 0, 3}, {8.9f, 0, -1.2f}};
    for (const AreaRange* shape : shapes) {
        for (const ValueRangeFloat& range : ranges) {
            for (const glm::vec3& origin : origins) {
                const glm::vec3 lookAt = origin + glm::vec3(1, 0, 2);
                Cells expected;
                for (const GridNode* node : grid.GetNodes()) {
                    for (const glm::vec3& sample : node->GetInnerPoints()) {
                        // The sample takes the origin's height, as GetNodes does; keeping its own
                        // would make the raised origin disagree.
                        if (shape->InArea(origin, lookAt, {sample.x, origin.y, sample.z}, &range)) {
                            expected.emplace(node->x, node->z);
                            // One inner point inside is enough to take the cell.
                            break;
                        }
                    }
                }
                EXPECT_EQ(Indices(shape->GetNodes(grid, origin, lookAt, {}, &range)), expected)
                    << "range " << range.Min() << ".." << range.Max() << " from " << origin.x << ", " << origin.z;
            }
        }
    }
}

TEST(AreaRangeTest, ExclusionTestsAreTriedInOrderUntilOneDropsTheCell)
{
    Grid grid(3, 3);
    AreaRangeCircle circle;
    // A range of 10 covers all nine cells, so whatever is missing below was dropped by an
    // exclusion.
    circle.SetRange({0, 10});
    const glm::vec3 origin(1, 0, 1);

    std::vector<std::pair<int, int>> secondSaw;
    // A test that returns true drops the cell. The first removes the three cells with x = 0, the
    // second sees the other six and removes the two with z = 2, which leaves four.
    const std::vector<AreaRange::NodeExclusion> exclusions{
        [](const GridNode& node) { return node.x == 0; },
        [&](const GridNode& node) {
            secondSaw.emplace_back(node.x, node.z);
            return node.z == 2;
        },
    };
    EXPECT_EQ(Indices(circle.GetNodes(grid, origin, origin, exclusions)), (Cells{{1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // The second test never sees the cells the first dropped; it sees the others in grid order.
    EXPECT_EQ(secondSaw, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));

    const std::vector<AreaRange::NodeExclusion> all{[](const GridNode&) { return true; }};
    EXPECT_TRUE(circle.GetNodes(grid, origin, origin, all).empty());
    // All nine cells are back, so exclusions hold for the one call they were passed to.
    EXPECT_EQ(circle.GetNodes(grid, origin, origin).size(), 9u);
}

// A skill's targeting rule holds its area as a content record: every shape is written and read
// back under its own name with its fields, by the types content files and saves may name.
void ExpectShapesReadBack(const Brasswick::Engine::Serializer& serializer)
{

    auto cone = std::make_shared<AreaRangeCone>();
    cone->SetRange({1, 4});
    cone->SetYConstraint({-1, 2});
    cone->angle = 60;
    cone->snapLookAtYWithOrigin = true;
    cone->offsetPosition = {0, 1, 0};
    // Written through a pointer to the base, so the concrete shape has to travel with the data;
    // otherwise the cast below would give null.
    std::shared_ptr<AreaRange> written = cone;
    std::shared_ptr<AreaRange> read;
    ASSERT_TRUE(serializer.Copy(written, read).ok);
    // Points into the object owned by `read`. The next Copy replaces that object, so the cone has
    // to be checked before it.
    auto* readCone = dynamic_cast<AreaRangeCone*>(read.get());
    ASSERT_NE(readCone, nullptr);
    EXPECT_EQ(readCone->GetAngle(), 60.0f);
    EXPECT_TRUE(readCone->snapLookAtYWithOrigin);
    // The raw range is optional, and a cone that was given one must come back with it set.
    ASSERT_TRUE(readCone->range.has_value());
    EXPECT_EQ(readCone->GetRawRange().Min(), 1.0f);
    EXPECT_EQ(readCone->GetRawRange().Max(), 4.0f);
    EXPECT_TRUE(readCone->HasYConstraint());
    EXPECT_EQ(readCone->GetYConstraint().Max(), 2.0f);
    EXPECT_EQ(readCone->GetOffsetPosition().y, 1.0f);

    auto line = std::make_shared<AreaRangeLine>();
    line->snapLookAtYWithOrigin = true;
    written = line;
    ASSERT_TRUE(serializer.Copy(written, read).ok);
    auto* readLine = dynamic_cast<AreaRangeLine*>(read.get());
    ASSERT_NE(readLine, nullptr);
    EXPECT_TRUE(readLine->snapLookAtYWithOrigin);
    // An area built in code has no raw range, and keeps none.
    EXPECT_FALSE(readLine->range.has_value());

    // A circle with nothing set has no field to tell it apart, so its type alone must survive the
    // copy.
    written = std::make_shared<AreaRangeCircle>();
    ASSERT_TRUE(serializer.Copy(written, read).ok);
    EXPECT_NE(dynamic_cast<AreaRangeCircle*>(read.get()), nullptr);
}

TEST(AreaRangeTest, EveryShapeIsReadBackAsItselfWithItsFields)
{
    {
        // The trace names the registry in use. A failed assertion leaves the helper but not this
        // test, so the second block still runs.
        SCOPED_TRACE("saves");
        ExpectShapesReadBack(Cindral::Saves::SaveTypes::GetSerializer());
    }
    {
        SCOPED_TRACE("content");
        Brasswick::Engine::TypeRegistry types;
        Brasswick::Engine::ContentRegistry content(types);
        // Registers the shapes in `types` by way of the registry, so it has to come before the
        // serializer is used.
        ASSERT_TRUE(GameContent::RegisterAssets(content));
        ExpectShapesReadBack(Brasswick::Engine::Serializer(types));
    }
}

class RoomAreaTest : public BattleGridFixture {};

// What is tested: the cells of an area over the room's grids, with a walkability exclusion.
// Actions: build the battle room's grids; ask a circle of 1 around a hole cell, from 1.1 above.
// Expected: the five cells of the plus; the walking grid's exclusion drops the hole's three.
TEST_F(RoomAreaTest, AreaCellsOverTheRoomGridsKeepWhatTheExclusionAllows)
{
    // The grids read through `manager` below are built here, so this comes first.
    BuildGrids();
    AreaRangeCircle circle;
    circle.SetRange({0, 1});
    // Exclusions name what to drop, hence the negation.
    const std::vector<AreaRange::NodeExclusion> walkable{[](const GridNode& node) { return !node.Walkable(); }};
    const Cells plus{{4, 4}, {3, 4}, {5, 4}, {4, 3}, {4, 5}};
    const struct {
        GRID kind;
        Cells walkableCells;
    } cases[] = {
        {GRID::Grid_1x1, {{3, 4}, {4, 3}}},
        {GRID::Grid_Flying, plus},
    };
    for (const auto& c : cases) {
        const Grid* grid = manager->GetGrid(c.kind);
        ASSERT_NE(grid, nullptr);
        // A straight distance from 1.1 above the cell would already exceed the range of 1. The
        // plus is found because cells are tested at the origin's height.
        const glm::vec3 origin = grid->GetNode(4, 4)->Position() + glm::vec3(0, 1.1f, 0);
        EXPECT_EQ(Indices(circle.GetNodes(*grid, origin, origin)), plus);
        EXPECT_EQ(Indices(circle.GetNodes(*grid, origin, origin, walkable)), c.walkableCells);
    }
}

} // namespace
} // namespace AreaRangeTests
