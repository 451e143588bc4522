#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// The sample controller names a test hook; the bench gives it one that does nothing.
class QuietHook : public StateMachineBehaviour {};

std::filesystem::path ContentDir()
{
    return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR);
}

// 200 animators on the sample unit controller advanced one frame: transitions checked, clips
// moved, events crossed (each animator at its own speed so events fire on different frames).
// The goal is under 1 % of a 33 ms frame (330 us).
void BM_Step200Animators(benchmark::State& state)
{
    Application app(ContentDir());
    app.Animation().Hooks().Register<QuietHook>("TestRecordingHook");
    Scene* scene = app.Scenes().CreateScene("Bench");
    std::vector<Animator*> animators;
    for (int i = 0; i < 200; ++i) {
        auto* animator = scene->CreateGameObject("Unit" + std::to_string(i))->AddComponent<Animator>();
        animator->SetController("TestUnit");
        animator->SetSpeed(0.5f + 0.01f * static_cast<float>(i));
        animators.push_back(animator);
    }
    AnimationSystem& system = app.Animation();
    system.Update(1.0f / 30.0f);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            animators[frame % 200]->SetTrigger("Fly");
        }
        system.Update(1.0f / 30.0f);
    }
    state.counters["animators"] = 200;
}
BENCHMARK(BM_Step200Animators)->Unit(benchmark::kMicrosecond);

} // namespace
