// Showing the exploration map again after a move on a 20-room map whose rooms have all been
// visited (headless, the shipped content and the map library scene): every room hidden but the
// current one, the visited ones shown, the roads dimmed, then the visited rooms shown in order,
// the current room's roads lit, and every event marker hidden and shown again. Each room holds
// one event; every road has a door event at each end. Goal: the three under 5 % of a 33 ms
// frame. Each iteration runs the tasks to their end on the task manager (with the frames they
// take, counted); the steps they queue are played out off the clock.
#include "BenchVisitedMap.h"

#include <benchmark/benchmark.h>

namespace {

using namespace BenchMap;

void BM_MapHideDisplayAndEventRefreshTwentyVisitedRooms(benchmark::State& state)
{
    VisitedMap world;
    Map* map = DungeonManager::map.get();
    int frames = 0;
    for (auto _ : state) {
        bool done = false;
        BlackboxManager::StartBlackboxRoutine(VisitedMap::Run(std::make_shared<Tasks::TaskMapRoomHide>(map, world.current),
                                                              std::make_shared<Tasks::TaskMapRoomDisplay>(map, world.current),
                                                              &done));
        while (!done) {
            world.app.Tick();
            ++frames;
        }
        state.PauseTiming();
        for (int frame = 0; frame < 100 && !VisitedMap::TimelineEmpty(); ++frame) world.app.Tick();
        state.ResumeTiming();
    }
    state.counters["rooms"] = static_cast<double>(map->GetRoomTiles().size());
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapHideDisplayAndEventRefreshTwentyVisitedRooms)->Unit(benchmark::kMicrosecond);

} // namespace
