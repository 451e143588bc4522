// The flamers' per-frame cost while they sweep.
// - BM_FourFlamesBentAndReAimedEachFrame: four flames (two Talvic, two Brazimor) copied from
//   their shipped templates and played, then, per iteration, one frame: each container turned
//   by 1.5 degrees, re-placed and re-aimed at a point 6 units ahead (as the cone sweep's update
//   callback does), and the application's frame, in which each flame bends. Goal: under 1 % of
//   a 33 ms frame (330 us) and no allocation per frame.
// - BM_EmptyFrame: the same application's frame with nothing in it, the floor the first one
//   stands on.
// Counters: frame_pct, the share of a 33 ms frame one iteration takes; allocs_per_frame, the
// heap allocations of one iteration (counted by the allocator hook); bend, the first flame's
// bend after the run (3 when it bent).

#include "CountedAllocations.h"

#include "boot/GameTypes.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXBrazimorCombustorContainer.h"
#include "vfx/VFXManager.h"
#include "vfx/VFXTalvicFlammerContainer.h"
#include "vfx/VFXTalvicFlammerFlammer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

using Brasswick::Engine::Application;
using Cindral::Dungeon::Effects::VFXManager;
using Flamer = Cindral::Dungeon::Effects::VFXTalvicFlammerContainer;
using Combustor = Cindral::Dungeon::Effects::VFXBrazimorCombustorContainer;

constexpr double kFrameSeconds = 0.033;
constexpr float kTurn = 1.5f;
constexpr float kRange = 6.0f;

std::filesystem::path ContentDir() { return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR); }

struct Stage {
    Application app{ContentDir()};

    Stage()
    {
        Brasswick::Engine::Log::SetEnabled(false);
        Cindral::Scene::FmodExtensions::disable = true;
        Cindral::Boot::GameTypes::RegisterComponents(app.Components());
        Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Bench");
        app.Scenes().SetActiveScene(scene);
        scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        app.Tick();
    }
    ~Stage() { Brasswick::Utils::TimeManager::Clean(); }
};

void BM_FourFlamesBentAndReAimedEachFrame(benchmark::State& state)
{
    Stage stage;
    std::vector<Flamer*> flames{VFXManager::GetContainer<Flamer>("Effects/VFX/talvicFlammerAttack"),
                                VFXManager::GetContainer<Flamer>("Effects/VFX/talvicFlammerAttack"),
                                VFXManager::GetContainer<Combustor>("Effects/VFX/brazimorCombustorAttack"),
                                VFXManager::GetContainer<Combustor>("Effects/VFX/brazimorCombustorUlmarothAttack")};
    for (std::size_t i = 0; i < flames.size(); ++i) {
        if (!flames[i]) {
            state.SkipWithError("a flamer's template made no flame");
            return;
        }
        const glm::vec3 origin(3.0f * static_cast<float>(i), 0.0f, 0.0f);
        VFXManager::PlayProjectileContainer(flames[i], origin, origin + glm::vec3(0, 0, kRange));
    }
    float yaw = 0.0f;
    auto frame = [&] {
        yaw += kTurn;
        const float radians = yaw * 3.14159265f / 180.0f;
        const glm::vec3 ahead(std::sin(radians), 0.0f, std::cos(radians));
        for (std::size_t i = 0; i < flames.size(); ++i) {
            const glm::vec3 origin(3.0f * static_cast<float>(i), 0.0f, 0.0f);
            flames[i]->SetPosition(origin, ahead);
            flames[i]->SetDestination(origin + ahead * kRange);
        }
        stage.app.Tick();
    };
    // The near cones' growth over first: what is left is the sweep's steady frame.
    for (int warm = 0; warm < 60; ++warm) frame();
    double seconds = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = countedAllocations.load();
        const auto start = std::chrono::steady_clock::now();
        frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += countedAllocations.load() - before;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frame_pct"] = 100.0 * seconds / iterations / kFrameSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    // The steady turn of 1.5 degrees a frame holds the bend at 3: the flames did bend.
    state.counters["bend"] = flames[0]->flammer ? -flames[0]->flammer->velocityY : 0.0;
}
BENCHMARK(BM_FourFlamesBentAndReAimedEachFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state)
{
    Stage stage;
    for (int warm = 0; warm < 60; ++warm) stage.app.Tick();
    double seconds = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = countedAllocations.load();
        const auto start = std::chrono::steady_clock::now();
        stage.app.Tick();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += countedAllocations.load() - before;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frame_pct"] = 100.0 * seconds / iterations / kFrameSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
