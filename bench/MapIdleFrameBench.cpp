// An idle frame of the exploration map: the twenty visited rooms of the map benches shown, its
// floor laid, a camera over the whole map, and nothing changing from one frame to the next. One iteration
// is one frame of the loop. Goals: under 1 % of a 33 ms frame (330 us) and no allocation.
// Counters: the pieces drawn, and the allocations per frame.
#include "BenchVisitedMap.h"
#include "CountedAllocations.h"

#include "framework/Libraries/MapLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/ConvChainMaker.h"
#include "tasks/exploration/TaskMapRoomDisplay.h"
#include "tasks/exploration/TaskMapRoomHide.h"

#include <benchmark/benchmark.h>

namespace {

using namespace BenchMap;

void BM_MapIdleFrameTwentyVisitedRooms(benchmark::State& state)
{
    VisitedMap world;
    Map* map = DungeonManager::map.get();
    // Its floor laid on the map library's sample repeated, as a generation lays it.
    using Grid = ConvChainMaker::Grid;
    const Grid sample = Grid::FromMapLibrary(*Brasswick::Libraries::MapLibrary::Instance());
    Grid tiled(64, 64);
    for (int x = 0; x < tiled.Width(); ++x) {
        for (int y = 0; y < tiled.Height(); ++y) tiled.Set(x, y, sample.Get(x % sample.Width(), y % sample.Height()));
    }
    map->SetFloorPattern(tiled);
    map->GenerateFloor();
    // Above the map's middle, looking down on all of it.
    Engine::GameObject* eye = world.scene->CreateGameObject("Map camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->isMain = true;
    eye->GetTransform().SetPosition({20.0f, 16.0f, -45.0f});
    eye->GetTransform().LookAt({20.0f, 16.0f, 0.0f});
    bool done = false;
    BlackboxManager::StartBlackboxRoutine(VisitedMap::Run(std::make_shared<Tasks::TaskMapRoomHide>(map, world.current),
                                                          std::make_shared<Tasks::TaskMapRoomDisplay>(map, world.current),
                                                          &done));
    for (int frame = 0; frame < 600 && (!done || !VisitedMap::TimelineEmpty()); ++frame) world.app.Tick();
    for (int frame = 0; frame < 30; ++frame) world.app.Tick();
    if (!done) return state.SkipWithError("the map was never shown");

    const long long before = countedAllocations.load();
    for (auto _ : state) world.app.Tick();
    const long long allocations = countedAllocations.load() - before;
    std::size_t pieces = 0;
    for (const auto& view : world.app.Render().LastFrame().views) pieces += view.items.size();
    if (pieces == 0) state.SkipWithError("the camera sees none of the map");
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapIdleFrameTwentyVisitedRooms)->Unit(benchmark::kMicrosecond);

} // namespace
