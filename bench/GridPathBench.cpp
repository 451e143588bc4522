// Paths and grid building on a 90 x 90 battle room (GridBenchRoom.h). Goals: a corner-to-corner
// CalculatePath, both flushes and the corner pass included, at most 4 times the plain
// breadth-first reference; both grids built, every probe and link ray included, within 30
// frames of 33 ms.
#include "GridBenchRoom.h"

#include "grid/GridPath.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Cindral::Dungeon::Grids;

void BM_PlainSearchFromCorner(benchmark::State& state)
{
    GridBenchRoom room;
    std::size_t cells = 0;
    for (auto _ : state) {
        cells = room.PlainSearch(room.walking->GetNode(0, 0));
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["walls"] = room.walls;
}
BENCHMARK(BM_PlainSearchFromCorner)->Unit(benchmark::kMicrosecond);

void BM_CalculatePathCornerToCorner(benchmark::State& state)
{
    GridBenchRoom room;
    GridNode* start = room.walking->GetNode(0, 0);
    GridNode* end = room.walking->GetNode(GridBenchRoom::kSize - 1, GridBenchRoom::kSize - 1);
    std::size_t steps = 0;
    for (auto _ : state) {
        GridPath path = GridPath::CalculatePath(nullptr, room.walking.get(), start, end);
        steps = path.GetPath().size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_CalculatePathCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_BuildBothGrids(benchmark::State& state)
{
    GridBenchRoom room;
    for (auto _ : state) {
        room.Build();
        benchmark::DoNotOptimize(room.walking.get());
    }
}
BENCHMARK(BM_BuildBothGrids)->Unit(benchmark::kMillisecond);

} // namespace
