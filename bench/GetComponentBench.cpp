#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Brasswick::Engine;

namespace {

// An interface a component may carry beside its base, as the UI's handlers do.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void Click() = 0;
};

template <int N>
class Part : public Component {};

class Clickable : public Component, public IClickable {
public:
    void Click() override {}
};

// An object shaped like a UI element: several components, the one asked for added last.
GameObject* UiLikeObject(Scene& scene)
{
    GameObject* object = scene.CreateGameObject("Button");
    object->AddComponent<Part<0>>();
    object->AddComponent<Part<1>>();
    object->AddComponent<Part<2>>();
    object->AddComponent<Part<3>>();
    object->AddComponent<Part<4>>();
    object->AddComponent<Clickable>();
    return object;
}

// 1,000 lookups that find their component: by its own type (Arg 0) or by an interface it
// implements (Arg 1).
void BM_ThousandGetComponentHits(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Bench");
    const GameObject* object = UiLikeObject(*scene);
    const bool byInterface = state.range(0) == 1;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (byInterface) {
                benchmark::DoNotOptimize(object->GetComponent<IClickable>());
            } else {
                benchmark::DoNotOptimize(object->GetComponent<Clickable>());
            }
        }
    }
}
BENCHMARK(BM_ThousandGetComponentHits)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 1,000 lookups of a type the object does not have.
void BM_ThousandGetComponentMisses(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Bench");
    const GameObject* object = UiLikeObject(*scene);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            benchmark::DoNotOptimize(object->GetComponent<Part<9>>());
        }
    }
}
BENCHMARK(BM_ThousandGetComponentMisses)->Unit(benchmark::kMicrosecond);

} // namespace
