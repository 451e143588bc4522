// The enemy spawn's question at every marker of a room: where a unit two cells wide fits around
// it. 60 markers spread over a 40 x 40 walking grid with wall runs: under 1 % of a 33 ms frame
// (0.33 ms) for all of them.
#include "SmallGridBenchRoom.h"

#include "tasks/interactive/AreaSpawnEnemy.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void CanHave2x2Entity60(benchmark::State& state)
{
    SmallGridBenchRoom room(40);
    std::vector<Cindral::Dungeon::Entities::AreaSpawnEnemy*> markers;
    for (int i = 0; i < 60; ++i) {
        auto* marker = room.scene->CreateGameObject("EnemyMarker")->AddComponent<Cindral::Dungeon::Entities::AreaSpawnEnemy>();
        // Spread over the grid, some of them beside walls, some on the last row or column.
        marker->gridNode = room.walking->GetNode((i * 7) % 40, (i * 13) % 40);
        markers.push_back(marker);
    }
    int fitting = 0;
    for (auto _ : state) {
        fitting = 0;
        for (const auto* marker : markers) fitting += marker->CanHave2x2Entity() != nullptr;
        benchmark::DoNotOptimize(fitting);
    }
    state.counters["fitting"] = fitting;
}
BENCHMARK(CanHave2x2Entity60)->Unit(benchmark::kMicrosecond);

} // namespace
