// The sustained laser's per-shot cost.
// - BM_CannonShotMadeFromItsTemplateAndDestroyed: one ravager cannon shot (barrel, beam with
//   its two pivots, hit explosion) copied from its shipped template, played from a point at a
//   target 6 units away and destroyed, then the frame that removes it. Goal: under 1 % of a
//   33 ms frame (330 us).
// Counter frame_pct: the share of a 33 ms frame one iteration takes.

#include "boot/GameTypes.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "vfx/VFXManager.h"
#include "vfx/VFXRavagerNerrowCannonContainer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using Brasswick::Engine::Application;
using Cannon = Cindral::Dungeon::Effects::VFXRavagerNerrowCannonContainer;

constexpr double kFrameSeconds = 0.033;

std::filesystem::path ContentDir() { return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR); }

void BM_CannonShotMadeFromItsTemplateAndDestroyed(benchmark::State& state)
{
    Brasswick::Engine::Log::SetEnabled(false);
    Cindral::Scene::FmodExtensions::disable = true;
    Application app(ContentDir());
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Bench");
    app.Scenes().SetActiveScene(scene);
    scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
    app.Tick();
    // The template read once, as the game's first shot of the weapon reads it.
    if (Cannon* first = Cindral::Dungeon::Effects::VFXManager::GetContainer<Cannon>("Effects/VFX/ravagerNerrowCannonAttack")) {
        first->Destroy();
    }
    app.Tick();
    double seconds = 0.0;
    int made = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Cannon* shot = Cindral::Dungeon::Effects::VFXManager::GetContainer<Cannon>("Effects/VFX/ravagerNerrowCannonAttack");
        if (shot) {
            ++made;
            Cindral::Dungeon::Effects::VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(0, 0, 6));
            shot->Destroy();
        }
        app.Tick();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (made == 0) state.SkipWithError("the cannon's template made no shot");
    // The pending delayed calls of the destroyed shots go with the time manager.
    Brasswick::Utils::TimeManager::Clean();
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_CannonShotMadeFromItsTemplateAndDestroyed)->Unit(benchmark::kMicrosecond);

} // namespace
