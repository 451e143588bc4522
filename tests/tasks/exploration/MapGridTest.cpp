/*
 * Builds exploration maps from bounds and compares the map's extent, its coordinate conversions
 * and its tile grid with values worked out by hand. Three tests share a fixture whose map is 40 by
 * 30 cells with a corner off the origin, so an error in the offset shows up in the numbers. They
 * cover conversion between frames, the in-map and walkable queries, and routing around walls. The
 * last test needs no scene and runs a table of extreme bounds through both the static check and
 * the constructor, which must agree.
 */
#include "support/LogCapture.h"

#include "platform/scene/SceneTestSupport.h"

#include "platform/core/Application.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tilegrid/TileGrid.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;

// Takes corners, so a map's expected size can be read off a table row as max minus min.
Engine::Bounds Box(glm::vec3 min, glm::vec3 max)
{
    Engine::Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

// Bounds from (-17, -12) to (23, 18) in the generator's plane, as the generation lays them.
class MapGridTest : public ::testing::Test {
protected:
    // Members initialise in declaration order: the scene comes from the application and the map
    // takes the scene, so these three must stay in this order.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
    Map map{nullptr, Box({-17.0f, -12.0f, 0.0f}, {23.0f, 18.0f, 0.0f}), scene};
};

TEST_F(MapGridTest, TheGridSpansTheBoundsAndConvertsBetweenItsFrames)
{
    // The offset is the minimum corner, and the size is max minus min: 23 - (-17) = 40 and 18 -
    // (-12) = 30.
    EXPECT_EQ(map.offset, glm::vec3(-17.0f, -12.0f, 0.0f));
    EXPECT_EQ(map.width, 40);
    EXPECT_EQ(map.height, 30);
    ASSERT_NE(map.grid, nullptr);
    EXPECT_EQ(map.grid->Width(), 40);
    EXPECT_EQ(map.grid->Height(), 30);

    // A room whose cell centre is (3, -2) stands at world (3, 0, -2), grid (20, 10), and back.
    RoomTile* room = map.SetupRoom(3.0f, -2.0f, nullptr);
    ASSERT_NE(room, nullptr);
    // Grid position is the cell centre minus the offset: 3 - (-17) = 20 and -2 - (-12) = 10.
    EXPECT_EQ(room->GetPosition(), glm::vec2(20.0f, 10.0f));
    EXPECT_EQ(map.GridToWorld(20.0f, 10.0f, 0.0f), glm::vec3(3.0f, 0.0f, -2.0f));
    // The third argument is the height and comes out as world y, while grid y runs along world z.
    EXPECT_EQ(map.GridToWorld(0.0f, 0.0f, 1.5f), glm::vec3(-17.0f, 1.5f, -12.0f));

    // The camera area keeps the map's centre, (-17 + 23) / 2 = 3 and (-12 + 18) / 2 = 3, but is 10
    // shorter on each ground axis, which is 5 in from every edge.
    const Engine::Bounds camera = map.GetCameraBounds();
    EXPECT_EQ(camera.center, glm::vec3(3.0f, 0.0f, 3.0f));
    EXPECT_EQ(camera.Size(), glm::vec3(30.0f, 0.0f, 20.0f));
}

TEST_F(MapGridTest, InsideTheMapTruncatesTowardZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Truncation sends -0.5 and -0.99 to cell 0, so they count as inside; rounding down would give
    // -1. Converting NaN, infinity or -3e9 to a 32-bit int is undefined in C++, yet the answer
    // must still be false.
    const struct {
        float x, y;
        bool inside;
    } cases[] = {
        {0.0f, 0.0f, true},    {39.0f, 29.0f, true},  {39.9f, 29.9f, true}, {-0.5f, 0.0f, true},
        {0.0f, -0.99f, true},  {40.0f, 0.0f, false},  {0.0f, 30.0f, false}, {-1.0f, 0.0f, false},
        {0.0f, -1.0f, false},  {nan, 0.0f, false},    {0.0f, inf, false},   {-3e9f, 0.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map.InMap(c.x, c.y), c.inside) << c.x << ", " << c.y;
        // Every cell is walkable at first, so walkability follows the map's extent.
        EXPECT_EQ(map.IsWalkable(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
    map.grid->SetWalkable(5, 7, false);
    // (5.6, 7.2) truncates to the walled cell (5, 7).
    EXPECT_FALSE(map.IsWalkable(5.6f, 7.2f));
    EXPECT_TRUE(map.InMap(5.6f, 7.2f)) << "a walled cell is still in the map";
}

// What: roads are routed over the map's grid.
// Actions: search routes on the fresh grid, then across a wall with and without a gap.
// End state: side-neighbour steps only; prices all 1 at first; no route once walled off.
TEST_F(MapGridTest, RoutesMoveBetweenSideNeighboursAndStopAtWalls)
{
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            ASSERT_TRUE(map.grid->IsWalkable(x, y)) << x << ", " << y;
            ASSERT_EQ(map.grid->Price(x, y), 1) << x << ", " << y;
        }
    }
    const auto route = map.grid->FindPath({2, 3}, {9, 8});
    ASSERT_EQ(route.size(), 12u) << "7 + 5 side steps, no diagonal";
    // The route leaves out its starting cell, so the walk is seeded with it; a route that included
    // it would fail with a first step of length 0.
    Engine::TilePoint at{2, 3};
    for (const auto& next : route) {
        EXPECT_EQ(std::abs(next.x - at.x) + std::abs(next.y - at.y), 1);
        at = next;
    }
    EXPECT_EQ(at, (Engine::TilePoint{9, 8}));

    // A wall down column 20 with one gap at y 29, then closed.
    for (int y = 0; y < map.height - 1; ++y) map.grid->SetWalkable(20, y, false);
    // Both ends lie on row 5 on opposite sides of column 20, so any route has to pass through the
    // one open cell, (20, 29).
    const auto around = map.grid->FindPath({10, 5}, {30, 5});
    ASSERT_FALSE(around.empty());
    EXPECT_NE(std::find(around.begin(), around.end(), Engine::TilePoint{20, 29}), around.end());
    map.grid->SetWalkable(20, 29, false);
    EXPECT_TRUE(map.grid->FindPath({10, 5}, {30, 5}).empty());
}

TEST(MapBoundsTest, BoundsThatCannotMakeAMapAreRefusedByName)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        Engine::Bounds bounds;
        bool refused;
        int width, height;
    } cases[] = {
        {"the largest map", Box({0, 0, 0}, {1024, 1024, 0}), false, 1024, 1024},
        {"a fraction past the limit truncates to it", Box({0, 0, 0}, {1024.5f, 3, 0}), false, 1024, 3},
        {"no area", Box({5, 5, 0}, {5, 5, 0}), false, 0, 0},
        {"too wide", Box({0, 0, 0}, {1025, 10, 0}), true, 0, 0},
        {"too tall", Box({-600, -600, 0}, {10, 600, 0}), true, 0, 0},
        {"inside out", Box({10, 0, 0}, {0, 10, 0}), true, 0, 0},
        {"not a number", Engine::Bounds{{nan, 0, 0}, {5, 5, 0}}, true, 0, 0},
        {"endless", Engine::Bounds{{0, 0, 0}, {3e38f, 5, 0}}, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty result means the bounds are accepted; otherwise it holds the reason.
        const auto refused = Map::CheckBounds(c.bounds);
        EXPECT_EQ(refused.has_value(), c.refused);
        if (refused) {
            // Searching backwards from position 0 can only match at the start, so this tests the
            // prefix.
            EXPECT_EQ(refused->rfind("bounds: ", 0), 0u) << *refused;
        }

        // Must exist before the map, because the error is logged during construction; a new one
        // per row keeps the count to a single map.
        LogCapture log;
        const Map map(nullptr, c.bounds);
        EXPECT_EQ(log.Count(Engine::LogType::Error, {"Map: bounds: "}), c.refused ? 1 : 0);
        EXPECT_EQ(map.width, c.width);
        EXPECT_EQ(map.height, c.height);
        // Refused bounds still give a map with a grid, of size 0 by 0, so the grid can be read in
        // every row.
        EXPECT_EQ(map.grid->Width(), c.width);
        EXPECT_EQ(map.grid->Height(), c.height);
        if (c.refused) {
            EXPECT_FALSE(map.InMap(0.0f, 0.0f));
        }
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
