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

class Counter : public Component {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

// One frame of the loop with 10,000 live components (100 roots of 10 objects, 10 components
// each on the roots' children), each with a trivial Update.
void BM_FrameWith10kComponents(benchmark::State& state)
{
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Bench");
    for (int r = 0; r < 100; ++r) {
        GameObject* root = scene->CreateGameObject("Root" + std::to_string(r));
        for (int c = 0; c < 10; ++c) {
            GameObject* child = root->CreateChild("Child" + std::to_string(c));
            for (int k = 0; k < 10; ++k) {
                child->AddComponent<Counter>();
            }
        }
    }
    app.Tick();  // Start pass
    for (auto _ : state) {
        app.Tick();
    }
    state.counters["components"] = 10000;
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

} // namespace
