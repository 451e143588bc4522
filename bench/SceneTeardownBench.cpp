// A scene of 10,000 objects unloaded: UnloadSceneAsync and the frame that tears it down
// (OnDisable and OnDestroy of one component per object, every object freed). The scene is
// built again, untimed, before each unload. Arg: the shape of the scene.
// - 0: 10,000 roots (a level laid flat at the root);
// - 1: 100 roots of 100 objects each (a root and its 99 children);
// - 2: one root holding 9,999 children (a container of pieces).
// Goal: linear in the objects; the three shapes within a small factor of each other.
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace Brasswick::Engine;

namespace {

constexpr int kObjects = 10000;

// A component with callbacks on both ends of its life, as the scenes' pieces have.
class Piece : public Component {
public:
    static inline long destroyed = 0;

protected:
    void OnDisable() override { ++disables; }
    void OnDestroy() override { ++destroyed; }

private:
    int disables = 0;
};

void Build(Scene& scene, int shape)
{
    const int roots = shape == 0 ? kObjects : shape == 1 ? 100 : 1;
    const int perRoot = kObjects / roots;
    for (int r = 0; r < roots; ++r) {
        GameObject* root = scene.CreateGameObject("Root" + std::to_string(r));
        root->AddComponent<Piece>();
        for (int c = 1; c < perRoot; ++c) root->CreateChild("Piece" + std::to_string(c))->AddComponent<Piece>();
    }
}

void BM_UnloadScene10kObjects(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(std::filesystem::temp_directory_path());
    const int shape = static_cast<int>(state.range(0));
    long destroyed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = app.Scenes().CreateScene("Teardown");
        Build(*scene, shape);
        app.Tick();
        Piece::destroyed = 0;
        state.ResumeTiming();
        app.Scenes().UnloadSceneAsync("Teardown");
        app.Tick();
        destroyed = Piece::destroyed;
    }
    if (destroyed != kObjects) state.SkipWithError("the unload did not destroy every object");
    state.counters["objects"] = static_cast<double>(destroyed);
}
BENCHMARK(BM_UnloadScene10kObjects)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
