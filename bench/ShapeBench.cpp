// Area shapes pushing their geometry to a renderer's mesh, as a setter call does while an area
// follows the cursor.
//  - A 400-cell grid shape (20 by 20, a slope on every third cell) whose offset moves each pass:
//    the geometry is rebuilt and written into the renderer's mesh (normals and bounds
//    recomputed). Goal: under 1 % of a 33 ms frame (330 us).
//  - A cone of smoothness 90 turned each pass, same road. Goal: under 0.1 % (33 us).

#include "grid/ShapeCone.h"
#include "grid/ShapeDataCone.h"
#include "grid/ShapeDataGrid.h"
#include "grid/ShapeGrid.h"
#include "grid/ShapeRendererCone.h"
#include "grid/ShapeRendererGrid.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Cindral::Shapes;
using namespace Brasswick::Engine;

template <class R>
R* MakeRenderer(Scene& scene)
{
    GameObject* object = scene.CreateGameObject("Area");
    object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>();
    return object->AddComponent<R>();
}

void BM_GridShape400CellsToRenderer(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(CINDRAL_BENCH_CONTENT_DIR);
    Scene* scene = app.Scenes().CreateScene("Bench");
    auto cells = std::make_shared<std::vector<glm::vec3>>();
    auto slopes = std::make_shared<std::vector<glm::vec3>>();
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            cells->emplace_back(x, 0, z);
            slopes->emplace_back((x + z) % 3 == 0 ? 12.0f : 0.0f, 0.0f, 0.0f);
        }
    }
    auto* renderer = MakeRenderer<ShapeRendererGrid>(*scene);
    renderer->CreateShape(ShapeDataGrid(glm::vec3(0.0f), 1.0f, cells, slopes));
    ShapeGrid& shape = *renderer->GetShape();
    float step = 0.0f;
    for (auto _ : state) {
        step += 0.01f;
        shape.SetOffset({step, 0.0f, 0.0f});
        benchmark::DoNotOptimize(renderer->GetMeshFilter()->SharedMesh()->VertexCount());
    }
    state.counters["vertices"] = static_cast<double>(renderer->GetMeshFilter()->SharedMesh()->VertexCount());
}
BENCHMARK(BM_GridShape400CellsToRenderer)->Unit(benchmark::kMicrosecond);

void BM_Cone90ToRenderer(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(CINDRAL_BENCH_CONTENT_DIR);
    Scene* scene = app.Scenes().CreateScene("Bench");
    auto* renderer = MakeRenderer<ShapeRendererCone>(*scene);
    renderer->CreateShape(ShapeDataCone(glm::vec3(0.0f), 6.0f, 90.0f, 0.0f));
    ShapeCone& shape = *renderer->GetShape();
    float turn = 0.0f;
    for (auto _ : state) {
        turn += 1.0f;
        shape.SetRotationOffset(turn);
        benchmark::DoNotOptimize(renderer->GetMeshFilter()->SharedMesh()->VertexCount());
    }
    state.counters["vertices"] = static_cast<double>(renderer->GetMeshFilter()->SharedMesh()->VertexCount());
}
BENCHMARK(BM_Cone90ToRenderer)->Unit(benchmark::kMicrosecond);

} // namespace
