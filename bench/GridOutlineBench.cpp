// The battle HUD's outline of a move range on a 60 by 60 grid: a 400-cell diamond (rings 0 to
// 13 round the centre and 35 cells of ring 14), 200 additional cells (the rest of ring 14,
// rings 15 and 16, part of ring 17) and 100 excluded hashes taken from the diamond's own
// outline, as the move preparation passes the free range's pieces when it draws the wider one.
// The outline is built whole each pass (sets copied, pieces computed).
// Goal: under 1 % of a 33 ms frame (330 us).

#include "grid/Grid.h"
#include "grid/GridBorderLine3.h"
#include "grid/GridBorderOutsideOutline.h"
#include "grid/GridNode.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Grids;

constexpr int kSize = 60;
constexpr int kCentre = 30;

struct Range {
    Grid grid{kSize, kSize};
    std::unordered_set<GridNode*> available;
    std::unordered_set<GridNode*> additional;
    std::unordered_set<int> excluded;

    Range()
    {
        // Ring by ring outwards, each ring walked round from its top corner.
        std::vector<GridNode*> rings;
        for (int ring = 0; ring <= 17; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                const int dz = ring - std::abs(dx);
                rings.push_back(grid.GetNode(kCentre + dx, kCentre + dz));
                if (dz != 0) rings.push_back(grid.GetNode(kCentre + dx, kCentre - dz));
            }
        }
        for (std::size_t i = 0; i < 400; ++i) available.insert(rings[i]);
        for (std::size_t i = 400; i < 600; ++i) additional.insert(rings[i]);
        // Slopes on a band of cells, as ramps give.
        for (GridNode* cell : rings) {
            if (cell->x % 7 == 0) cell->slope = {15.0f, 0.0f, 0.0f};
        }
        const GridBorderOutsideOutline freeRange(&available, nullptr, 0.0f, false, nullptr);
        for (const GridBorderLine3& line : freeRange.GetLines()) {
            if (excluded.size() == 100) break;
            excluded.insert(line.GetCustomHashCode());
        }
    }
};

void BM_GridOutlineMoveRange(benchmark::State& state)
{
    Range range;
    std::size_t pieces = 0;
    for (auto _ : state) {
        const GridBorderOutsideOutline outline(&range.available, &range.additional, 0.0f, false, &range.excluded);
        pieces = outline.GetLines().size();
        benchmark::DoNotOptimize(outline.GetLines().data());
    }
    state.counters["available"] = static_cast<double>(range.available.size());
    state.counters["additional"] = static_cast<double>(range.additional.size());
    state.counters["excluded"] = static_cast<double>(range.excluded.size());
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_GridOutlineMoveRange)->Unit(benchmark::kMicrosecond);

} // namespace
