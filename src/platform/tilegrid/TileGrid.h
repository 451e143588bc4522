#pragma once

#include "platform/tilegrid/TilePoint.h"

#include <cstdint>
#include <vector>

namespace Brasswick::Engine {

// A width x height grid of cells for routing roads: each cell walkable or not, with a price
// (1 at creation). FindPath moves between side-adjacent cells only, never enters an
// unwalkable cell and minimises the sum of the prices of the cells it enters. Among routes
// of equal price the search settles ties by its fixed neighbour order (+x, +y, -x, -y) and
// first-come order, so the same grid always gives the same route.
class TileGrid {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxPrice = 1000000;

    // Sides outside 0..kMaxSide are clamped, with an error logged.
    TileGrid(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // False outside the grid.
    bool IsWalkable(int x, int y) const;
    // Ignored outside the grid.
    void SetWalkable(int x, int y, bool walkable);
    // 0 outside the grid.
    int Price(int x, int y) const;
    // Prices run from 1 to kMaxPrice; others are refused with an error logged, as are cells
    // outside the grid.
    bool SetPrice(int x, int y, int price);

    // The cells after `start` up to `target` included; empty when the target cannot be
    // reached, is unwalkable, is the start, or either cell lies outside the grid. The start
    // itself need not be walkable.
    std::vector<TilePoint> FindPath(TilePoint start, TilePoint target) const;

private:
    struct Entry {
        std::uint64_t f;
        std::uint64_t h;
        std::uint32_t serial;
        std::int32_t cell;
    };

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width;
    int height;
    std::vector<std::int32_t> prices;
    std::vector<std::uint8_t> walkable;
    // Search scratch, kept between searches.
    mutable std::vector<std::uint64_t> cost;
    mutable std::vector<std::int32_t> parent;
    mutable std::vector<std::uint32_t> seen;
    mutable std::vector<std::uint32_t> closed;
    mutable std::vector<Entry> open;
    mutable std::uint32_t generation = 0;
};

} // namespace Brasswick::Engine
