// The cells of a cone over a 30 x 30 battle grid, as a target search asks for them, with the
// heap allocations counted per query: the result is reserved once, nothing is allocated per cell.
#include "../tests/support/ScannedGrid.h"
#include "CountedAllocations.h"

#include "grid/AreaRangeCone.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Grids;

void BM_ConeGetNodes(benchmark::State& state)
{
    // A wall across the middle, so the scan has something to cut.
    ScannedGrid battle(30, 30, {{12, 5}, {12, 10}, {12, 15}, {12, 20}});
    AreaRangeCone cone;
    cone.SetRange({0.0f, static_cast<float>(state.range(0))});
    cone.angle = 90.0f;
    cone.snapLookAtYWithOrigin = true;
    const glm::vec3 origin(3.0f, 0.0f, 15.0f);
    const glm::vec3 lookAt(20.0f, 1.5f, 15.0f);
    // The exclusion a target search passes (its view test), here cheap.
    const std::vector<AreaRange::NodeExclusion> exclusions{[](const GridNode& node) { return !node.Walkable(); }};

    std::size_t cells = 0;
    const long long before = countedAllocations.load();
    for (auto _ : state) {
        std::vector<GridNode*> nodes = cone.GetNodes(*battle.grid, origin, lookAt, exclusions);
        cells = nodes.size();
        benchmark::DoNotOptimize(nodes.data());
    }
    const long long allocations = countedAllocations.load() - before;
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ConeGetNodes)->Arg(6)->Arg(12)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
