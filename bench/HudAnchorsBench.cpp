// The after-frame pass of one HUD layer holding 300 anchored interface HUDs: it orders them by
// depth and re-places each through the camera on the centred canvas, then sets its sibling
// index. Half follow objects, half fixed world points; a tenth of both lie behind the camera.
// Steady: nothing moves. Moving: every tenth object steps 6 units along the view and back each
// frame and the camera sways sideways, so the order and every position change; the UI's
// layout runs between frames, untimed, as the frame loop runs it.
// Goal: under 1 % of a 33 ms frame (330 us), and no heap allocation after the first frame.

#include "CountedAllocations.h"

#include "framework/FrameworkTypes.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "ui/UIContent.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;
using Cindral::Dungeon::UI::UIHud;
using Cindral::Dungeon::UI::UIHudContainer;

constexpr int kAnchors = 300;

// The after-frame pass the frame loop calls, reachable from here.
class TimedLayer : public UIHudContainer {
public:
    void Frame() { LateUpdate(); }
};

std::filesystem::path ContentDir()
{
    return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR);
}

struct Layer {
    Application app{ContentDir()};
    TimedLayer* layer = nullptr;
    GameObject* eye = nullptr;
    std::vector<GameObject*> movers;

    Layer()
    {
        Log::SetStderrEnabled(false);
        Cindral::Dungeon::UI::UIContent::RegisterComponents(app.Components());
        Brasswick::FrameworkTypes::RegisterComponents(app.Components());
        Scene* scene = app.Scenes().CreateScene("Battle");
        app.Scenes().SetActiveScene(scene);

        eye = scene->CreateGameObject("Eye");
        eye->GetTransform().SetPosition({0.0f, 4.0f, -20.0f});
        auto* camera = eye->AddComponent<Camera>();

        GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        GameObject* holder = canvas->CreateChild("HudBattle");
        auto* rect = holder->AddComponent<RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        layer = holder->AddComponent<TimedLayer>();

        for (int i = 0; i < kAnchors; ++i) {
            // 30 by 10 points 2 units apart; the first row lies behind the camera.
            const glm::vec3 at(static_cast<float>(i % 30) * 2.0f - 30.0f, 0.0f,
                               static_cast<float>(i / 30) * 4.0f - 24.0f);
            if (i % 2 == 0) {
                GameObject* unit = scene->CreateGameObject("Unit" + std::to_string(i));
                unit->GetTransform().SetPosition(at);
                if (i % 10 == 0) movers.push_back(unit);
                layer->Add("UI/NodeHudInterface", unit, camera);
            } else {
                layer->Add("UI/NodeHudInterface", at, camera);
            }
        }
        app.Tick();
        layer->Frame();
        // The first frames of movement size the layout's and the draw order's buffers.
        for (bool away : {true, false}) {
            Move(away);
            layer->Frame();
            UISystem::Update();
        }
    }

    void Move(bool away)
    {
        const float step = away ? 6.0f : -6.0f;
        for (GameObject* unit : movers) {
            Transform& t = unit->GetTransform();
            t.SetPosition(t.Position() + glm::vec3(0.0f, 0.0f, step));
        }
        eye->GetTransform().SetPosition({away ? 1.5f : 0.0f, 4.0f, -20.0f});
    }
};

void Run(benchmark::State& state, bool moving)
{
    Layer scene;
    long long allocations = 0;
    long long frames = 0;
    bool away = false;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            // The frame's layout of the moves of the frame before, then the updates.
            UISystem::Update();
            away = !away;
            scene.Move(away);
            state.ResumeTiming();
        }
        const long long before = countedAllocations.load();
        scene.layer->Frame();
        allocations += countedAllocations.load() - before;
        ++frames;
    }
    state.counters["anchors"] = static_cast<double>(scene.layer->GetHuds().size());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_HudAnchorsSteady(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_HudAnchorsSteady)->Unit(benchmark::kMicrosecond);

void BM_HudAnchorsMoving(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(BM_HudAnchorsMoving)->Unit(benchmark::kMicrosecond);

} // namespace
