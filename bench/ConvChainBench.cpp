// The floor pattern synthesis as one map build runs it: the shipped 16 x 16 sample, N 3,
// temperature 1, 10 iterations, at S = 60 (a large map side) and S = 120. Goals, in a release
// build: S = 60 under three 33 ms frames; S = 120 within 5 times S = 60 (the work is
// S^2 x iterations). "allocations" counts the heap allocations of one synthesis: the same at
// both sizes, as nothing is allocated inside its loops.
#include "CountedAllocations.h"

#include "framework/FrameworkTypes.h"
#include "framework/Libraries/MapLibrary.h"
#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/ConvChainMaker.h"

#include <benchmark/benchmark.h>


namespace {

using Cindral::Dungeon::Exploration::ConvChainMaker;

// The sample of the shipped test map registry.
ConvChainMaker::Grid Sample()
{
    Brasswick::Engine::Application app{CINDRAL_BENCH_CONTENT_DIR};
    Brasswick::FrameworkTypes::RegisterComponents(app.Components());
    app.Scenes().LoadScene("TestMapLibrary");
    app.Tick();
    const auto* library = Brasswick::Libraries::MapLibrary::Instance();
    ConvChainMaker::Grid sample = library ? ConvChainMaker::Grid::FromMapLibrary(*library) : ConvChainMaker::Grid{};
    app.Shutdown();
    return sample;
}

void BM_ConvChain(benchmark::State& state)
{
    const ConvChainMaker::Grid sample = Sample();
    if (sample.Empty()) {
        state.SkipWithError("the map registry's sample did not load");
        return;
    }
    const int size = static_cast<int>(state.range(0));
    long long allocations = 0;
    int holes = 0;
    for (auto _ : state) {
        const long long before = countedAllocations;
        const ConvChainMaker::Grid grid = ConvChainMaker::ConvChain(sample, 3, 1.0, size, 10);
        allocations = countedAllocations - before;
        holes = grid.Count();
        benchmark::DoNotOptimize(holes);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["holes"] = static_cast<double>(holes);
}
BENCHMARK(BM_ConvChain)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace
