// A new mission's whole map generation as the mission start runs it, headless, with the frames
// driven here: the room graph, the map, the placed events, rooms, roads, floor, the spawned
// event objects and the reveals, for the twenty-room test mission with every event kind
// (tests/content/testing/generation). Each seed of 1..100 is generated once, retries included; the
// time of its heaviest single frame is taken, and the figure is the mean of those over the
// seeds. Goals: under 10 % of a 33 ms frame (3.3 ms), in at most 10 frames. Reported beside
// it: the frames a generation spans, the worst seed and its heaviest frame. The generation's
// frame budget is read in real time here, as a windowed game reads it (headless it would run
// whole in one frame). Arg 0 synthesises the floor pattern
// as the game does; arg 1 lays the map library's sample repeated instead, to show the share of
// that synthesis.
#include "blackbox/BlackboxManager.h"
#include "boot/GameTypes.h"
#include "config/SceneConfig.h"
#include "hub/Mission.h"
#include "hub/MissionLibrary.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEventConfig.h"
#include "framework/Libraries/MapLibrary.h"
#include "tasks/exploration/ConvChainMaker.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/TaskExploGenerateDungeon.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::Tasks::TaskExploGenerateDungeon;

constexpr int kSeeds = 100;
constexpr int kFrameLimit = 5000;

Brasswick::Engine::Routine RunToEnd(std::shared_ptr<TaskExploGenerateDungeon> task, std::shared_ptr<bool> done)
{
    co_yield BlackboxManager::Execute(std::move(task));
    *done = true;
}

void BM_GenerateDungeonTask20Rooms(benchmark::State& state)
{
    Brasswick::Engine::Log::SetStderrEnabled(false);
    // The generation's frame budget read in real time, as a windowed game reads it.
    struct RealTime {
        RealTime() { Brasswick::Engine::FrameClock::SetRealTimeWhenHeadless(true); }
        ~RealTime() { Brasswick::Engine::FrameClock::SetRealTimeWhenHeadless(false); }
    } realTime;
    const std::filesystem::path root(CINDRAL_BENCH_CONTENT_DIR);
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    Cindral::Boot::GameTypes::RegisterAssets(content);
    content.Load(root);
    content.Load(root / "testing" / "generation");
    Brasswick::Engine::ContentRegistry::SetCurrent(&content);
    Brasswick::Engine::Application app{root};
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    if (!app.Scenes().LoadScene("TestMapLibrary", Brasswick::Engine::LoadSceneMode::Additive)) {
        state.SkipWithError("cannot load TestMapLibrary");
        return;
    }
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
    app.Scenes().SetActiveScene(scene);
    // The task engine's own configuration scenes, empty, so its start loads none of the game's.
    for (const std::string& name : {std::string(Cindral::Boot::SceneConfig::CONFIG_SCENE_NAME),
                                    Cindral::Boot::SceneConfig::CONFIG_UI_SCENE_NAME(),
                                    std::string(Cindral::Boot::SceneConfig::BATTLE_CONFIG_SCENE_NAME),
                                    Cindral::Boot::SceneConfig::DUNGEON_UI_SCENE_NAME()}) {
        app.Scenes().CreateScene(name);
    }
    scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
    auto* missions = scene->CreateGameObject("MissionLibrary")->AddComponent<Cindral::Hub::MissionLibrary>();
    missions->events = content.FindByName<Cindral::Dungeon::Exploration::DungeonEventConfig>("DungeonEventConfig_Default");
    auto mission = content.FindByName<Cindral::Hub::Mission>("Mission_GenTwenty");
    if (!missions->events || !mission) {
        state.SkipWithError("the generation's test content is missing");
        return;
    }
    auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    Cindral::Saves::SaveManager::Set(campaign);
    GameObject* container = scene->CreateGameObject("MapContainer");
    for (int frame = 0; frame < 5; ++frame) app.Tick();
    // The library's floor sample repeated over the largest map side met.
    using Grid = Cindral::Dungeon::Exploration::ConvChainMaker::Grid;
    const Grid sample = Grid::FromMapLibrary(*Brasswick::Libraries::MapLibrary::Instance());
    Grid tiled(Cindral::Dungeon::Exploration::Map::kMaxSide / 4, Cindral::Dungeon::Exploration::Map::kMaxSide / 4);
    for (int x = 0; x < tiled.Width(); ++x) {
        for (int y = 0; y < tiled.Height(); ++y) tiled.Set(x, y, sample.Get(x % sample.Width(), y % sample.Height()));
    }

    using Clock = std::chrono::steady_clock;
    double heaviestSum = 0.0;
    double worstFrame = 0.0;
    std::int64_t worstSeed = 0;
    std::int64_t framesSum = 0;
    std::int64_t framesMax = 0;
    std::int64_t attemptsSum = 0;
    std::int64_t failures = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            while (container->ChildCount() > 0) GameObject::DestroyImmediate(container->GetChild(0));
            DungeonManager::map.reset();
            DungeonManager::mapContainer = Brasswick::Engine::ObjectRef<GameObject>(container);
            DungeonManager::mission = mission;
            auto task = std::make_shared<TaskExploGenerateDungeon>(seed);
            if (state.range(0) == 1) task->SetFloorPattern(tiled);
            auto done = std::make_shared<bool>(false);
            double heaviest = 0.0;
            std::int64_t frames = 0;
            // The start of the run and every frame after it until the task ends.
            auto start = Clock::now();
            BlackboxManager::StartBlackboxRoutine(RunToEnd(task, done));
            heaviest = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            while (!*done && frames < kFrameLimit) {
                start = Clock::now();
                app.Tick();
                heaviest = std::max(heaviest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                ++frames;
            }
            if (!*done || task->HasFailed()) ++failures;
            heaviestSum += heaviest;
            if (heaviest > worstFrame) {
                worstFrame = heaviest;
                worstSeed = seed;
            }
            framesSum += frames;
            framesMax = std::max(framesMax, frames);
            attemptsSum += task->GetAttempts();
        }
    }
    const double runs = static_cast<double>(state.iterations()) * kSeeds;
    state.counters["heaviest frame ms (mean)"] = heaviestSum / runs;
    state.counters["frames (mean)"] = static_cast<double>(framesSum) / runs;
    state.counters["frames (max)"] = static_cast<double>(framesMax);
    state.counters["attempts (mean)"] = static_cast<double>(attemptsSum) / runs;
    state.counters["worst seed"] = static_cast<double>(worstSeed);
    state.counters["worst frame ms"] = worstFrame;
    state.counters["failed"] = static_cast<double>(failures);
    while (container->ChildCount() > 0) GameObject::DestroyImmediate(container->GetChild(0));
    DungeonManager::Clean();
    DungeonManager::mapContainer = {};
    Cindral::Saves::SaveManager::Unload();
    app.Shutdown();
}
BENCHMARK(BM_GenerateDungeonTask20Rooms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
