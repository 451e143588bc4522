// Floods on a 90 x 90 battle room (GridBenchRoom.h), against a plain breadth-first search over
// the same neighbour tables. Goals: size 1 with the walkable predicate and no limits at most 4
// times the reference, the same with ALLAROUND at most 4 times, size 2 at most 8 times; a
// move-range flood (distance 6) at most 4 times a plain search stopped at the same cells.
#include "GridBenchRoom.h"

#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Cindral::Dungeon::Grids;

void BM_PlainSearch(benchmark::State& state)
{
    GridBenchRoom room;
    std::size_t cells = 0;
    for (auto _ : state) {
        cells = room.PlainSearch(room.walking->GetNode(0, 0));
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_PlainSearch)->Unit(benchmark::kMicrosecond);

void Flood(benchmark::State& state, int size, BFSGridNode::ALGO algorithm)
{
    GridBenchRoom room;
    std::size_t cells = 0;
    for (auto _ : state) {
        BFSGridNode flood(room.walking->GetNode(0, 0), size, true);
        flood.algorithm = algorithm;
        flood.AddConstraint(&BFSGridNodeUtils::ConstraintWalkable);
        flood.Calculate();
        cells = flood.GetNodes().size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
}

void BM_FloodWalkable(benchmark::State& state) { Flood(state, 1, BFSGridNode::ALGO::AROUND); }
BENCHMARK(BM_FloodWalkable)->Unit(benchmark::kMicrosecond);

void BM_FloodAllAround(benchmark::State& state) { Flood(state, 1, BFSGridNode::ALGO::ALLAROUND); }
BENCHMARK(BM_FloodAllAround)->Unit(benchmark::kMicrosecond);

void BM_FloodSize2(benchmark::State& state) { Flood(state, 2, BFSGridNode::ALGO::AROUND); }
BENCHMARK(BM_FloodSize2)->Unit(benchmark::kMicrosecond);

// A unit's move range from the middle of the room, and the plain search held to its cells.
GridNode* Middle(GridBenchRoom& room)
{
    for (int offset = 0; offset < 10; ++offset) {
        GridNode* cell = room.walking->GetNode(45 + offset, 45);
        if (cell->Walkable()) return cell;
    }
    return room.walking->GetNode(45, 45);
}

void BM_FloodMoveRange(benchmark::State& state)
{
    GridBenchRoom room;
    GridNode* start = Middle(room);
    std::size_t cells = 0;
    for (auto _ : state) {
        BFSGridNode flood(start, 1, true);
        flood.distance = 6.0f;
        flood.AddConstraint(&BFSGridNodeUtils::ConstraintWalkable);
        flood.Calculate();
        cells = flood.GetNodes().size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_FloodMoveRange)->Unit(benchmark::kMicrosecond);

void BM_PlainSearchMoveRange(benchmark::State& state)
{
    GridBenchRoom room;
    GridNode* start = Middle(room);
    BFSGridNode reached(start, 1, true);
    reached.distance = 6.0f;
    reached.AddConstraint(&BFSGridNodeUtils::ConstraintWalkable);
    reached.Calculate();
    std::vector<std::uint8_t> stop(static_cast<std::size_t>(GridBenchRoom::kSize) * GridBenchRoom::kSize, 0);
    for (GridNode* cell : reached.GetNodes()) stop[GridBenchRoom::Index(*cell)] = 1;
    std::size_t cells = 0;
    for (auto _ : state) {
        cells = room.PlainSearch(start, &stop);
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_PlainSearchMoveRange)->Unit(benchmark::kMicrosecond);

} // namespace
