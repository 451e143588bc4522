/*
 * Stores a walkable flag and an entry price for each cell and finds the cheapest side-by-side
 * route with an A* search. The setters keep stored prices in 1..kMaxPrice, which the search's
 * distance estimate depends on. FindPath is const but writes the mutable scratch vectors, so two
 * searches on one grid must not overlap. Stamps of the current generation mark which scratch
 * entries belong to this search, sparing a full clear each time.
 */
#include "platform/tilegrid/TileGrid.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace Brasswick::Engine {

namespace {

int ClampSide(int side, const char* what)
{
    if (side < 0 || side > TileGrid::kMaxSide) {
        Log::Error(std::string("TileGrid: ") + what + " " + std::to_string(side) + " is outside 0.."
                   + std::to_string(TileGrid::kMaxSide));
        return std::clamp(side, 0, TileGrid::kMaxSide);
    }
    return side;
}

// Read in pairs: index 1 gives (0, 1), one row up in y. The order decides ties between equally
// cheap routes, so changing it changes the routes found.
constexpr std::array<int, 4> kStepX{1, 0, -1, 0};
constexpr std::array<int, 4> kStepY{0, 1, 0, -1};

} // namespace

// The vectors are sized from the clamped members, which works because width and height are
// declared before them.
TileGrid::TileGrid(int widthIn, int heightIn)
    : width(ClampSide(widthIn, "width")), height(ClampSide(heightIn, "height")),
      prices(static_cast<std::size_t>(width) * height, 1), walkable(static_cast<std::size_t>(width) * height, 1)
{
}

bool TileGrid::IsWalkable(int x, int y) const
{
    return InGrid(x, y) && walkable[Index(x, y)] != 0;
}

void TileGrid::SetWalkable(int x, int y, bool value)
{
    if (InGrid(x, y)) {
        walkable[Index(x, y)] = value ? 1 : 0;
    }
}

int TileGrid::Price(int x, int y) const
{
    return InGrid(x, y) ? prices[Index(x, y)] : 0;
}

bool TileGrid::SetPrice(int x, int y, int price)
{
    // A price below 1 would let the distance estimate exceed the true cost, and the search could
    // then miss the cheapest route.
    if (!InGrid(x, y) || price < 1 || price > kMaxPrice) {
        Log::Error("TileGrid: price " + std::to_string(price) + " at (" + std::to_string(x) + ", " + std::to_string(y)
                   + ") refused; prices run 1.." + std::to_string(kMaxPrice) + " inside the grid");
        return false;
    }
    prices[Index(x, y)] = price;
    return true;
}

std::vector<TilePoint> TileGrid::FindPath(TilePoint start, TilePoint target) const
{
    std::vector<TilePoint> route;
    if (!InGrid(start.x, start.y) || !IsWalkable(target.x, target.y) || start == target) {
        return route;
    }
    const std::size_t count = prices.size();
    // Runs on the first search. Stamps of 0 mean untouched, which is why generation is raised
    // before use.
    if (cost.size() != count) {
        cost.assign(count, 0);
        parent.assign(count, -1);
        seen.assign(count, 0);
        closed.assign(count, 0);
        generation = 0;
    }
    // When the counter wraps to 0, old stamps could match new generations, so both stamp arrays
    // are cleared and counting restarts at 1.
    if (++generation == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        std::fill(closed.begin(), closed.end(), 0);
        generation = 1;
    }
    // Every price is at least 1, so the distance in steps never overestimates.
    auto estimate = [&target](int x, int y) {
        return static_cast<std::uint64_t>(std::abs(x - target.x) + std::abs(y - target.y));
    };
    // The standard heap puts the greatest element on top, so the comparison is reversed: lowest f
    // first, then lowest h, then the oldest entry. With f equal at 7, an entry with h 2 comes out
    // before one with h 4.
    auto later = [](const Entry& a, const Entry& b) {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.serial > b.serial;
    };
    std::uint32_t serial = 0;
    open.clear();
    const auto startCell = static_cast<std::int32_t>(Index(start.x, start.y));
    const auto targetCell = static_cast<std::int32_t>(Index(target.x, target.y));
    // The start's own price is not counted, only those of cells entered.
    cost[startCell] = 0;
    parent[startCell] = -1;
    seen[startCell] = generation;
    open.push_back({estimate(start.x, start.y), estimate(start.x, start.y), serial++, startCell});
    bool found = false;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        const Entry entry = open.back();
        open.pop_back();
        // A cell is pushed again whenever a cheaper way to it turns up; the costlier leftovers are
        // dropped here.
        if (closed[entry.cell] == generation) {
            continue;
        }
        closed[entry.cell] = generation;
        if (entry.cell == targetCell) {
            found = true;
            break;
        }
        // Undoes Index: in a grid 10 wide, cell 23 is x 3, y 2.
        const int x = entry.cell % width;
        const int y = entry.cell / width;
        for (int step = 0; step < 4; ++step) {
            const int nx = x + kStepX[step];
            const int ny = y + kStepY[step];
            if (!InGrid(nx, ny)) {
                continue;
            }
            const auto next = static_cast<std::int32_t>(Index(nx, ny));
            if (!walkable[next] || closed[next] == generation) {
                continue;
            }
            const std::uint64_t nextCost = cost[entry.cell] + static_cast<std::uint64_t>(prices[next]);
            // An old stamp means cost still holds an earlier search's value, so it must be tested
            // before the comparison.
            if (seen[next] != generation || nextCost < cost[next]) {
                seen[next] = generation;
                cost[next] = nextCost;
                parent[next] = entry.cell;
                const std::uint64_t h = estimate(nx, ny);
                open.push_back({nextCost + h, h, serial++, next});
                std::push_heap(open.begin(), open.end(), later);
            }
        }
    }
    if (!found) {
        return route;
    }
    // Parents lead backwards from the target; stopping at startCell leaves the start out of the
    // route.
    for (std::int32_t at = targetCell; at != startCell; at = parent[at]) {
        route.push_back({at % width, at / width});
    }
    std::reverse(route.begin(), route.end());
    return route;
}

} // namespace Brasswick::Engine
