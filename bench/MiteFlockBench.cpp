// The mite flock at its largest: 200 members spawned within 4 units of their controller
// (neighbour distance 2, members on their own layer), one school drawing them, and a camera
// looking at them. One iteration is one whole frame of the application: every member's
// update (neighbour gathering, steering, flight), the school's matrices and its one instanced
// draw, and the frame's draw list with the 200 darts in it.
// Goal: under 5 % of a 33 ms frame (1.65 ms). Counter frame_pct: the share of a 33 ms frame
// one iteration takes.

#include "boot/GameTypes.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "scene/BoidController.h"
#include "scene/SchoolOfMites.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

namespace Engine = Brasswick::Engine;

void BM_MiteFlockFrame(benchmark::State& state)
{
    Engine::Application app(std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR));
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    Engine::Scene* scene = app.Scenes().CreateScene("Flock");
    Engine::GameObject* eye = scene->CreateGameObject("Eye");
    eye->GetTransform().SetPosition({0.0f, 2.0f, -14.0f});
    eye->AddComponent<Engine::Camera>();

    Engine::GameObject* schoolObject = scene->CreateGameObject("School");
    auto* school = schoolObject->AddComponent<Cindral::Scene::SchoolOfMites>();
    school->meshInstanced = app.Render().Content().LoadModel("Figures/MiteDart");
    school->materialInstanced = app.Render().Content().LoadMaterial("Figures/VexilGlow");
    Engine::GameObject* holder = scene->CreateGameObject("Controller");
    holder->GetTransform().SetParent(&schoolObject->GetTransform());
    holder->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    auto* controller = holder->AddComponent<Cindral::Scene::BoidController>();
    controller->boidPrefab = "Figures/MiteBoid";
    controller->spawnCount = 200;
    controller->spawnRadius = 4.0f;
    controller->neighborDist = 2.0f;
    controller->searchLayer = 1 << 2;
    // Spawn, start the members, and let the flock settle into flight.
    for (int i = 0; i < 30; ++i) app.Tick();
    if (school->mites.size() != 200) state.SkipWithError("the flock did not spawn 200 members");

    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.Tick();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["members"] = static_cast<double>(school->mites.size());
    state.counters["frame_pct"] =
        state.iterations() ? seconds / static_cast<double>(state.iterations()) / 0.033 * 100.0 : 0.0;
}
BENCHMARK(BM_MiteFlockFrame)->Unit(benchmark::kMicrosecond);

} // namespace
