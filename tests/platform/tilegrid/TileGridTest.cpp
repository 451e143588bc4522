#include "platform/core/LogType.h"
#include "platform/tilegrid/TileGrid.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace Brasswick::Engine;

namespace {

constexpr long kNone = std::numeric_limits<long>::max();

// Cheapest price from start to target by plain relaxation until nothing changes.
long CheapestPrice(const TileGrid& grid, TilePoint start, TilePoint target)
{
    const int w = grid.Width();
    std::vector<long> best(static_cast<std::size_t>(w) * grid.Height(), kNone);
    best[start.y * w + start.x] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < w; ++x) {
                if (best[y * w + x] == kNone) continue;
                const int dx[] = {1, -1, 0, 0};
                const int dy[] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    const int nx = x + dx[k];
                    const int ny = y + dy[k];
                    if (!grid.IsWalkable(nx, ny)) continue;
                    const long c = best[y * w + x] + grid.Price(nx, ny);
                    if (c < best[ny * w + nx]) {
                        best[ny * w + nx] = c;
                        changed = true;
                    }
                }
            }
        }
    }
    return best[target.y * w + target.x];
}

// Side steps only, walkable cells only, ends on the target; returns the price paid.
long PricePaid(const TileGrid& grid, TilePoint start, const std::vector<TilePoint>& route)
{
    long paid = 0;
    TilePoint at = start;
    for (const TilePoint& cell : route) {
        EXPECT_EQ(std::abs(cell.x - at.x) + std::abs(cell.y - at.y), 1);
        EXPECT_TRUE(grid.IsWalkable(cell.x, cell.y));
        paid += grid.Price(cell.x, cell.y);
        at = cell;
    }
    return paid;
}

// A room as the map lays it: its own cells closed, the ring around it at price 2.
void LayRoom(TileGrid& grid, int x0, int y0, int x1, int y1)
{
    for (int y = y0 - 1; y <= y1 + 1; ++y) {
        for (int x = x0 - 1; x <= x1 + 1; ++x) {
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) {
                grid.SetWalkable(x, y, false);
            } else if (grid.InGrid(x, y)) {
                grid.SetPrice(x, y, 2);
            }
        }
    }
}

} // namespace

TEST(TileGridTest, RoadsSkirtPriceTwoRingsWhenCheaper)
{
    TileGrid grid(20, 12);
    LayRoom(grid, 8, 3, 11, 8);  // ring covers x 7..12, y 2..9
    const TilePoint start{2, 5};
    const TilePoint target{17, 5};
    const std::vector<TilePoint> route = grid.FindPath(start, target);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), target);
    EXPECT_EQ(PricePaid(grid, start, route), CheapestPrice(grid, start, target));
    int ringCells = 0;
    for (const TilePoint& cell : route) ringCells += grid.Price(cell.x, cell.y) == 2 ? 1 : 0;
    // Going round the room on its ring (row 2) takes fewer steps but costs more than the
    // price-1 detour over row 1.
    EXPECT_EQ(ringCells, 0);
    EXPECT_EQ(grid.FindPath(start, target), route);  // same grid, same road
}

TEST(TileGridTest, CrossesRingsWhenTheyAreTheOnlyWay)
{
    TileGrid grid(20, 10);
    LayRoom(grid, 8, 1, 11, 8);  // ring fills rows 0..9: no price-1 way round
    const TilePoint start{2, 4};
    const TilePoint target{17, 4};
    const std::vector<TilePoint> route = grid.FindPath(start, target);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(PricePaid(grid, start, route), CheapestPrice(grid, start, target));
    EXPECT_EQ(route.front(), (TilePoint{3, 4}));  // the start is not part of the route
}

TEST(TileGridTest, UnreachableAndBadRequestsGiveEmptyRoutes)
{
    LogCapture log;
    TileGrid grid(10, 10);
    for (int y = 0; y < 10; ++y) grid.SetWalkable(5, y, false);
    EXPECT_TRUE(grid.FindPath({1, 1}, {8, 8}).empty());
    EXPECT_TRUE(grid.FindPath({1, 1}, {5, 3}).empty());   // unwalkable target
    EXPECT_TRUE(grid.FindPath({1, 1}, {1, 1}).empty());
    EXPECT_TRUE(grid.FindPath({-1, 1}, {2, 2}).empty());
    EXPECT_TRUE(grid.FindPath({1, 1}, {10, 2}).empty());
    EXPECT_EQ(grid.FindPath({5, 4}, {6, 4}), (std::vector<TilePoint>{{6, 4}}));  // from a closed cell

    EXPECT_FALSE(grid.SetPrice(1, 1, 0));
    EXPECT_FALSE(grid.SetPrice(10, 1, 2));
    EXPECT_EQ(grid.Price(1, 1), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"price"}), 2);
    TileGrid clamped(-3, TileGrid::kMaxSide + 1);
    EXPECT_EQ(clamped.Width(), 0);
    EXPECT_EQ(clamped.Height(), TileGrid::kMaxSide);
    EXPECT_TRUE(clamped.FindPath({0, 0}, {0, 1}).empty());
}
