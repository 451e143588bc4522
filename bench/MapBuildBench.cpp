// Building the exploration map of a 15-room mission, headless: the rooms from their shapes,
// the roads routed and laid piece by piece, the doors, the floor tiles and the bridges over a
// given floor pattern (the library's sample repeated, so every build lays the same holes). The
// room graph is generated once outside the timing; each iteration builds a fresh map on it and
// destroys it outside the timing. Goal: under 10 % of a 33 ms frame (3.3 ms).
#include "../tests/support/MapPipeline.h"

#include "boot/GameTypes.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <cstdlib>
#include <string>

namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Exploration::ConvChainMaker;

constexpr int kRooms = 15;
constexpr std::uint32_t kSeed = 8288;

// Arg 1 leaves the floor tiles out (an empty tile list), to show what they cost.
void BM_MapBuild15Rooms(benchmark::State& state)
{
    Brasswick::Engine::Log::SetStderrEnabled(false);
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    Cindral::Boot::GameTypes::RegisterAssets(content);
    content.Load(std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR));
    Brasswick::Engine::ContentRegistry::SetCurrent(&content);
    Brasswick::Engine::Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
    for (const char* name : {"TestMapLibrary"}) {
        if (!app.Scenes().LoadScene(name, Brasswick::Engine::LoadSceneMode::Additive)) {
            state.SkipWithError(("cannot load " + std::string(name)).c_str());
            return;
        }
    }
    app.Scenes().SetActiveScene(scene);
    auto* library = Brasswick::Libraries::MapLibrary::Instance();
    if (!library) {
        state.SkipWithError("no map library");
        return;
    }

    Brasswick::Engine::Random::InitState(kSeed);
    const auto graph = MapPipeline::Graph(kRooms);
    if (!graph) {
        state.SkipWithError("the room graph failed");
        return;
    }
    const ConvChainMaker::Grid pattern = MapPipeline::TiledSample(*library, 128);
    if (state.range(0) == 1) library->gridTiles.clear();
    GameObject* parent = scene->CreateGameObject("Map");
    std::int64_t roads = 0;
    std::int64_t floor = 0;
    for (auto _ : state) {
        Brasswick::Engine::Random::InitState(kSeed);
        MapPipeline::SetUpMap built = MapPipeline::Setup(*graph, parent);
        built.map->SetFloorPattern(pattern);
        const bool generated = built.setUp && MapPipeline::Generate(*built.map);
        state.PauseTiming();
        if (!generated) {
            state.SkipWithError("the map could not be built");
            break;
        }
        roads = static_cast<std::int64_t>(built.map->GetRoomConnections().size());
        floor = static_cast<std::int64_t>(built.map->ContainerFloor()->ChildCount());
        built.map.reset();
        while (parent->ChildCount()) GameObject::DestroyImmediate(parent->GetChild(0));
        // The allocator merges the thousands of small blocks the teardown freed at its next
        // large request: make one here, so the teardown's own cost stays outside the timing.
        void* volatile settle = std::malloc(64 * 1024);
        std::free(settle);
        state.ResumeTiming();
    }
    state.counters["roads"] = static_cast<double>(roads);
    state.counters["floor pieces"] = static_cast<double>(floor);
    app.Shutdown();
    Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
}
BENCHMARK(BM_MapBuild15Rooms)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
