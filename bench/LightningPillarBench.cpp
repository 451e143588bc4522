// The lord's lasting pillar links, followed every frame.
// - BM_TwentyPillarLinksFollowingMovingStarts: twenty pillar-link containers made from the
//   shipped template, each played from its own start node toward a point 6 units off; each
//   iteration moves every start node and runs one frame, in which every container follows its
//   node and its bolt is stretched anew. Goal: under 2 % of a 33 ms frame (660 us).
// Counter frame_pct: the share of a 33 ms frame one iteration takes.

#include "boot/GameTypes.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXAshbaradPillarLightningContainer.h"
#include "vfx/VFXManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

using Brasswick::Engine::Application;
using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFXAshbaradPillarLightningContainer;

constexpr double kFrameSeconds = 0.033;

std::filesystem::path ContentDir() { return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR); }

void BM_TwentyPillarLinksFollowingMovingStarts(benchmark::State& state)
{
    Brasswick::Engine::Log::SetEnabled(false);
    Cindral::Scene::FmodExtensions::disable = true;
    Application app(ContentDir());
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Bench");
    app.Scenes().SetActiveScene(scene);
    scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
    app.Tick();
    std::vector<GameObject*> starts;
    std::vector<VFXAshbaradPillarLightningContainer*> links;
    for (int i = 0; i < 20; ++i) {
        GameObject* start = scene->CreateGameObject("Start");
        starts.push_back(start);
        auto* link = Cindral::Dungeon::Effects::VFXManager::GetContainer<VFXAshbaradPillarLightningContainer>(
            "Effects/VFX/vexilAshbaradPillarLightning");
        if (!link) {
            state.SkipWithError("the pillar link template did not load");
            return;
        }
        const float angle = 0.314f * static_cast<float>(i);
        Cindral::Dungeon::Effects::VFXManager::PlayProjectileContainer(
            link, &start->GetTransform(), glm::vec3(6.0f * std::cos(angle), 1.1f, 6.0f * std::sin(angle)));
        links.push_back(link);
    }
    app.Tick();
    double seconds = 0.0;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.033f;
        const auto begin = std::chrono::steady_clock::now();
        for (GameObject* start : starts) start->GetTransform().SetPosition(glm::vec3(0.5f * std::sin(t), 2.0f, 0.5f * std::cos(t)));
        app.Tick();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["length"] = links.front()->GetLength();
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    Brasswick::Utils::TimeManager::Clean();
}
BENCHMARK(BM_TwentyPillarLinksFollowingMovingStarts)->Unit(benchmark::kMicrosecond);

} // namespace
