#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// One frame of a busy fight on the recording backend: 100 one-shots (half attached to moving
// units, a quarter 3D at a point, a quarter interface sounds), then the frame's audio update
// that follows, mixes and retires them. The frame budget is 33 ms; the goal is under 1 % of
// it (330 us).
void BM_Record100OneShotsInAFrame(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(CINDRAL_BENCH_CONTENT_DIR);
    AudioSystem& audio = app.Audio();
    Scene* scene = app.Scenes().CreateScene("Bench");
    std::vector<GameObject*> units;
    for (int i = 0; i < 50; ++i) units.push_back(scene->CreateGameObject("Unit" + std::to_string(i)));
    const char* paths[] = {"event:/SFX/M_Sfx_Opportunity", "event:/SFX/Character/Déchiqueteurs/M_Sfx_Attack_VFX_Dechiqueteur",
                           "event:/UI/M_UI_EnemySelection", "event:/UI/M_UI_Rollover_Cantiques"};
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        for (int i = 0; i < 50; ++i) {
            units[i]->GetTransform().SetPosition({x + i, 0.0f, 0.0f});
            audio.PlayOneShotAttached(paths[i % 2], units[i]);
        }
        for (int i = 0; i < 25; ++i) audio.PlayOneShot(paths[i % 2], {float(i), 0.0f, 5.0f});
        for (int i = 0; i < 25; ++i) audio.PlayOneShot(paths[2 + i % 2], {0.0f, 0.0f, 0.0f});
        audio.SetListener({x, 10.0f, -10.0f}, {0.0f, -0.7f, 0.7f}, {0.0f, 1.0f, 0.0f});
        audio.Update(1.0f / 30.0f);
        // A steady state, as in a game: sounds end as others start.
        if (audio.LiveInstances() > 2000) {
            state.PauseTiming();
            for (int f = 0; f < 40; ++f) audio.Update(1.0f / 30.0f);
            state.ResumeTiming();
        }
    }
    state.counters["live"] = static_cast<double>(audio.LiveInstances());
}
BENCHMARK(BM_Record100OneShotsInAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
