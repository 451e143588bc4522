#pragma once

namespace Brasswick::Engine {

// A cell of a TileGrid: column x, row y.
struct TilePoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const TilePoint&, const TilePoint&) = default;
};

} // namespace Brasswick::Engine
