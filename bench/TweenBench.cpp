#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/TweenEngine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// One frame's update of 200 running tweens with mixed eases and kinds: float getter/setter,
// world moves, scales, shortest rotations and paths, 40 of each. The frame budget is 33 ms;
// the goal is under 1 % of it (330 us).
void BM_Update200Tweens(benchmark::State& state)
{
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Bench");
    std::vector<float> values(40, 0.0f);
    const Ease eases[] = {Ease::Linear, Ease::InOutSine, Ease::OutQuad, Ease::InCubic, Ease::OutExpo, Ease::InOutBack};
    std::vector<std::shared_ptr<Tween>> tweens;
    for (int i = 0; i < 40; ++i) {
        Transform& t = scene->CreateGameObject("Object" + std::to_string(i))->GetTransform();
        float* v = &values[i];
        tweens.push_back(Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1.0f));
        tweens.push_back(Tweens::Move(t, {5, 0, 5}, 1.0f));
        tweens.push_back(Tweens::Scale(t, 2.0f, 1.0f));
        tweens.push_back(Tweens::Rotate(t, {0, 170, 0}, 1.0f));
        tweens.push_back(Tweens::Path(t, {{1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 0, 3}}, 1.0f));
    }
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        tweens[i]->SetEase(eases[i % 6]).SetLoops(-1, LoopType::Yoyo);
    }
    TweenEngine& engine = app.Tweens();
    engine.Update(0.0f, 0.0f);  // start them all: start values read once
    for (auto _ : state) {
        engine.Update(1.0f / 30.0f, 1.0f / 30.0f);
    }
    state.counters["tweens"] = static_cast<double>(engine.ActiveCount());
}
BENCHMARK(BM_Update200Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
