#include "framework/rendering/FadeMeshObject.h"
#include "platform/core/Application.h"
#include "platform/render/Mesh.h"
#include "platform/tweens/TweenEngine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace Brasswick;

namespace {

// One step of a running fade on a 10,000-vertex mesh: the tween's update, which rewrites every
// vertex colour and hands the list to the mesh. The frame budget is 33 ms; the goal is under
// 1 % of it (330 us).
void BM_FadeStep10000Vertices(benchmark::State& state)
{
    Engine::Application app(std::filesystem::temp_directory_path());
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::vector<glm::vec3>(10000, glm::vec3(0.0f)));
    Rendering::FadeMeshObject fade(mesh);
    // Long enough that the fade never ends while measured.
    fade.Fade(0, 1.0e6f);
    Engine::TweenEngine& engine = app.Tweens();
    engine.Update(0.0f, 0.0f);
    for (auto _ : state) {
        engine.Update(1.0f / 30.0f, 1.0f / 30.0f);
        benchmark::DoNotOptimize(mesh->Colors32().data());
    }
    state.counters["vertices"] = static_cast<double>(mesh->VertexCount());
}
BENCHMARK(BM_FadeStep10000Vertices)->Unit(benchmark::kMicrosecond);

} // namespace
