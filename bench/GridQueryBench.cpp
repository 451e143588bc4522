// The cells of a cone over a 30 x 30 battle grid, as a target search asks for them, with the
// heap allocations counted per query: the result is reserved once, nothing is allocated per cell.
#include "CountedAllocations.h"

#include "grid/AreaRangeCone.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/HeightMapScanSource.h"
#include "platform/pathfinding/Pathfinder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Grids;

struct BattleGrid {
    BattleGrid()
    {
        Brasswick::Engine::GridGraphSettings settings;
        settings.name = "1x1";
        settings.width = 30;
        settings.depth = 30;
        settings.center = {15.0f, 0.0f, 15.0f};
        settings.collision.shape = Brasswick::Engine::IGraphScanSource::Shape::Ray;
        settings.collision.diameter = 0.0f;
        settings.collision.mask = 1u << 4;
        graph = pathfinder.AddGridGraph(settings);
        auto source = std::make_shared<Brasswick::Engine::HeightMapScanSource>(glm::vec3(0.0f), 30, 30);
        // A few walls, so the scan has something to cut.
        for (int z = 5; z < 25; ++z) source->SetBlocked(12, z, 1u << 4);
        pathfinder.SetScanSource(source);
        pathfinder.Scan();
        grid = std::make_unique<Grid>(30, 30, graph);
    }
    Brasswick::Engine::Pathfinder pathfinder;
    std::shared_ptr<Brasswick::Engine::GridGraph> graph;
    std::unique_ptr<Grid> grid;
};

void BM_ConeGetNodes(benchmark::State& state)
{
    BattleGrid battle;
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
