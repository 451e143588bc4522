// The whole-room rescan of the grids (every cell of the walking and the flying grid of a
// 20 x 20 battle room queued for the path finder, as a platform or a floor change asks it); the
// flush that applies the queued updates is left out of the timing. Goal: under 25 % of a 33 ms
// frame.
// Counters: frame_pct, the share of a frame one rescan takes; cells, the cells rescanned.

#include "BenchBattle.h"

#include "actions/ActionGridManagerScan.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "platform/pathfinding/Pathfinder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Grids;

struct Room : BenchBattle {
    static constexpr int kSize = 20;

    GridManager* manager = nullptr;
    Brasswick::Engine::Pathfinder* pathfinder = nullptr;

    Room()
    {
        GridRoom* walking = OpenFloor(kSize, manager);
        (void)walking;
        pathfinder = Brasswick::Engine::Pathfinder::Active();
        const float half = kSize * 0.5f;
        auto graph = GridManager::CreateFlyingGrid(kSize, kSize, glm::vec3(half, -0.5f, half));
        pathfinder->Scan();
        manager->SetGrid(GridManager::GRID::Grid_Flying,
                         std::make_unique<GridRoom>(kSize, kSize, graph, std::make_shared<GridConfigDefault>(), true));
    }
};

void BM_RescanEveryCellOfBothGridsOfA20By20Room(benchmark::State& state)
{
    Room room;
    std::chrono::duration<double> spent{0.0};
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Actions::ActionGridManagerScan scan(room.manager);
        scan.ManageGameEffects();
        const auto end = std::chrono::steady_clock::now();
        spent += end - start;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        cells = room.pathfinder->PendingUpdateCount();
        benchmark::DoNotOptimize(cells);
        // The updates are applied apart, as the next flush would; the bench times the rescan.
        room.pathfinder->FlushGraphUpdates();
    }
    state.counters["frame_pct"] = spent.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_RescanEveryCellOfBothGridsOfA20By20Room)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
