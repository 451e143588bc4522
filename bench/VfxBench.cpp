// The visual effects' per-frame and per-shot costs.
// - BM_ParticleGlitches1000Max500Alive: one late update of the glitch sounds over a particle
//   system of 1,000 maximum particles with 500 alive of varied heights, none of them new (the
//   steady state of a glitch effect). Goal: under 1 % of a 33 ms frame (330 us).
// - BM_TenFourPartShotsPlayedAndDestroyed: ten four-part shot containers (muzzle, bolt, trail,
//   hit) copied from their template, played from a point at a target 4 units away and
//   destroyed, then the frame that removes them. Goal: under 10 % of a 33 ms frame (3.3 ms).
// Counter frame_pct: the share of a 33 ms frame one iteration takes.

#include "../tests/vfx/TestShotContainer.h"

#include "boot/GameTypes.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "vfx/ParticleGlitches.h"
#include "vfx/VFXManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace {

using Brasswick::Engine::Application;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ParticleSystem;

constexpr double kFrameSeconds = 0.033;

std::filesystem::path ContentDir() { return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR); }

// The late update in reach of the bench.
class BenchGlitches : public Cindral::Dungeon::Effects::ParticleGlitches {
public:
    using ParticleGlitches::LateUpdate;
};

void BM_ParticleGlitches1000Max500Alive(benchmark::State& state)
{
    Brasswick::Engine::Log::SetEnabled(false);
    Application app(ContentDir());
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Bench");
    app.Scenes().SetActiveScene(scene);
    GameObject* object = scene->CreateGameObject("Glitches");
    auto* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->settings.maxParticles = 1000;
    system->settings.rate = 0.0f;
    system->settings.lifetime = 1.0e6f;
    system->settings.duration = 1.0e6f;
    system->settings.speed = 0.0f;
    system->settings.bursts = {{0.0f, 500}};
    system->settings.hasStartSize3D = true;
    system->settings.startSize3DMin = glm::vec3(0.05f, 0.001f, 0.05f);
    system->settings.startSize3DMax = glm::vec3(0.3f, 0.3f, 0.3f);
    auto* glitches = object->AddComponent<BenchGlitches>();
    system->Play();
    app.Tick();
    // The first look sounds every particle once; from here on none is new.
    glitches->LateUpdate();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        glitches->LateUpdate();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["alive"] = system->ParticleCount();
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_ParticleGlitches1000Max500Alive)->Unit(benchmark::kMicrosecond);

void BM_TenFourPartShotsPlayedAndDestroyed(benchmark::State& state)
{
    Brasswick::Engine::Log::SetEnabled(false);
    Cindral::Scene::FmodExtensions::disable = true;
    Application app(ContentDir());
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    app.Components().Register<EffectTests::TestShotContainer>("TestShotContainer");
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Bench");
    app.Scenes().SetActiveScene(scene);
    scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
    app.Tick();
    std::vector<EffectTests::TestShotContainer*> shots;
    shots.reserve(10);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shots.clear();
        for (int i = 0; i < 10; ++i) {
            shots.push_back(Cindral::Dungeon::Effects::VFXManager::GetContainer<EffectTests::TestShotContainer>(
                "Effects/Tests/ShotContainer"));
        }
        for (auto* shot : shots) {
            Cindral::Dungeon::Effects::VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(4, 0, 0));
        }
        for (auto* shot : shots) shot->Destroy();
        app.Tick();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The pending delayed calls of the destroyed shots go with the time manager.
    Brasswick::Utils::TimeManager::Clean();
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_TenFourPartShotsPlayedAndDestroyed)->Unit(benchmark::kMicrosecond);

} // namespace
