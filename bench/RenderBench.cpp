/*
 * Times building one camera's draw list over a random triangle cloud, next to a plain float sort
 * of the same element count, so the two times can be compared. Both inputs come from generators
 * with fixed seeds and are made before the timed loops. The view benchmark sets up its camera,
 * light, mesh and material once, then rebuilds the same view on each iteration without ticking the
 * application.
 */
#include "platform/core/Application.h"
#include "platform/core/RandomGenerator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace Brasswick::Engine;

namespace {

constexpr int kTriangles = 20000;

// The divisor is 2^24, so a 32-bit draw shifted right by 8 gives a value from 0 up to but not
// including 1, and a float holds it without rounding.
float Unit(RandomGenerator& random) { return static_cast<float>(random.Next() >> 8) / 16777216.0f; }

// The yardstick: a plain sort of as many floats as there are triangles.
void BM_SortFloats(benchmark::State& state)
{
    RandomGenerator random(7);
    std::vector<float> source(kTriangles);
    for (float& value : source) value = Unit(random) * 100.0f;
    std::vector<float> work;
    for (auto _ : state) {
        // Restores the unsorted order, since the last pass left the values sorted; the copy is
        // part of the measured time.
        work = source;
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_SortFloats);

// One camera's view of a 20,000-triangle mesh of scattered triangles in front of it, about
// half facing away: project, clip, cull back faces, shade, sort back to front.
void BM_ProjectCullSort20kTriangles(benchmark::State& state)
{
    // The shipped content, for its shader table.
    Application app(CINDRAL_BENCH_CONTENT_DIR);
    Scene* scene = app.Scenes().CreateScene("Bench");
    GameObject* eye = scene->CreateGameObject("Eye");
    eye->GetTransform().SetPosition({0, 5, -20});
    eye->GetTransform().LookAt({0, 0, 0});
    Camera* camera = eye->AddComponent<Camera>();
    scene->CreateGameObject("Sun")->AddComponent<Light>();

    RandomGenerator random(11);
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int t = 0; t < kTriangles; ++t) {
        const glm::vec3 center(Unit(random) * 30 - 15, Unit(random) * 10 - 5, Unit(random) * 30 - 15);
        for (int k = 0; k < 3; ++k) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            // Each corner lies within half a unit of the centre on each axis. Triangles share no
            // vertices, so the mesh has 60,000.
            vertices.push_back(center + glm::vec3(Unit(random), Unit(random), Unit(random)) - 0.5f);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices), 0);
    GameObject* object = scene->CreateGameObject("Cloud");
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto material = Material::Create("Cindral/Lit");
    material->SetColor("_Color", {1, 1, 1, 1});
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);

    FramePipeline& pipeline = app.Render().Pipeline();
    // Gathered once, after the cloud's renderer exists, so the lookup stays out of the timing.
    const std::vector<Renderer*> renderers = Renderer::ActiveRenderers();
    DrawList::View view;
    for (auto _ : state) {
        // Emptied on each pass, so the count reported after the loop covers one view, not a
        // running total.
        view.items.clear();
        view.triangles.clear();
        pipeline.BuildView(*camera, renderers, view, nullptr);
        benchmark::DoNotOptimize(view.triangles.data());
    }
    state.counters["drawn"] = static_cast<double>(view.triangles.size());
}
BENCHMARK(BM_ProjectCullSort20kTriangles);

} // namespace
