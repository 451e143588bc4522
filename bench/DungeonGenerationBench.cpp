// The room graph generator as the mission start runs it (side 5, no fillers, no waits).
// Goals: 15 rooms in the ordinary mode, restarts included, a mean over seeds 1 to 100 under
// 3 % of a 33 ms frame (1 ms); 40 rooms under 20 % (6.6 ms). The straight-line mode beside it.
#include "framework/DelaunayDungeon/DelaunayGeneration.h"
#include "platform/core/Random.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using Brasswick::DelaunayDungeon::DelaunayGeneration;

// One generation per seed of 1..100, so the figure is the mean over those seeds, restarts
// included; the attempts made are reported beside it.
void Generate(benchmark::State& state, int rooms, bool straightLine)
{
    Brasswick::Engine::RoutineRunner runner;
    int owner = 0;
    std::uint32_t seed = 1;
    std::int64_t attempts = 0;
    std::int64_t generations = 0;
    for (auto _ : state) {
        Brasswick::Engine::Random::InitState(seed);
        seed = seed % 100 + 1;
        DelaunayGeneration generation(rooms, 5, 0, 1, straightLine);
        runner.Start(&owner, generation.StartGeneration(0));
        if (generation.HasFailed()) state.SkipWithError("generation failed");
        attempts += generation.GetAttempts();
        ++generations;
        benchmark::DoNotOptimize(generation.GetConnectedEdges().size());
    }
    state.counters["attempts per generation"] =
        generations ? static_cast<double>(attempts) / static_cast<double>(generations) : 0.0;
}

void BM_Generation15Rooms(benchmark::State& state) { Generate(state, 15, false); }
BENCHMARK(BM_Generation15Rooms)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_Generation40Rooms(benchmark::State& state) { Generate(state, 40, false); }
BENCHMARK(BM_Generation40Rooms)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_Generation15RoomsStraightLine(benchmark::State& state) { Generate(state, 15, true); }
BENCHMARK(BM_Generation15RoomsStraightLine)->Unit(benchmark::kMicrosecond)->Iterations(100);

} // namespace
