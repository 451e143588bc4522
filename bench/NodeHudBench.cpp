// The per-frame update of 200 exploration node HUDs seen by the real map camera rig: each
// projects its anchor into the camera's viewport, shows or hides its interface HUD, and
// measures its distance to the table centre to show or hide its interface elements. Only the
// HUD updates are timed, called as the frame loop calls them.
// Steady: nothing moves, so nothing changes state. Crossing: the rig moves 4 units back and
// forth every frame, so dozens of HUDs leave or enter the view and the table radius each frame.
// Goal: under 1 % of a 33 ms frame (330 us), and no heap allocation per frame.

#include "CountedAllocations.h"

#include "entities/EntityContent.h"
#include "entities/Node.h"
#include "entities/NodeHUDExplo.h"
#include "framework/FrameworkTypes.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "ui/UIContent.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;
using Cindral::Dungeon::Entities::NodeHUDExplo;

constexpr int kHuds = 200;

// The update the frame loop calls, reachable from here.
class TimedHud : public NodeHUDExplo {
public:
    void Frame() { Update(); }
};

std::filesystem::path ContentDir()
{
    return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR);
}

struct Map {
    Application app{ContentDir()};
    std::vector<TimedHud*> huds;
    GameObject* rig = nullptr;

    Map()
    {
        Log::SetStderrEnabled(false);
        Cindral::Dungeon::Entities::EntityContent::RegisterComponents(app.Components());
        Cindral::Dungeon::UI::UIContent::RegisterComponents(app.Components());
        Brasswick::FrameworkTypes::RegisterComponents(app.Components());
        Scene* scene = app.Scenes().CreateScene("Exploration");
        app.Scenes().SetActiveScene(scene);
        auto* view = app.Scenes().Instantiate("Camera/Engine3DRoot")->GetComponent<Brasswick::Rendering::Engine3D>();
        rig = view->containerCamera->GetGameObject();
        Cindral::Dungeon::Exploration::DungeonManager::engine3D = view;
        // The exploration layer fills a screen canvas, as in the mission interface.
        GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        GameObject* layer = canvas->CreateChild("HudExplo");
        auto* rect = layer->AddComponent<RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        Cindral::Dungeon::UI::UIManager::containerHudExplo = layer->AddComponent<Cindral::Dungeon::UI::UIHudContainer>();
        for (int i = 0; i < kHuds; ++i) {
            GameObject* unit = scene->CreateGameObject("Pointer" + std::to_string(i));
            // 20 by 10 cells, 1.5 apart, around the table: some in view, some near the table.
            unit->GetTransform().SetPosition({static_cast<float>(i % 20) * 1.5f - 14.0f, 0.0f,
                                              static_cast<float>(i / 20) * 1.5f - 6.0f});
            unit->AddComponent<Cindral::Dungeon::Entities::Node>();
            auto* hud = unit->AddComponent<TimedHud>();
            hud->templateHudInUi = "UI/NodeHudInterface";
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit);
            huds.push_back(hud);
        }
        app.Tick();
        Frame();
    }
    ~Map()
    {
        Cindral::Dungeon::Exploration::DungeonManager::engine3D = nullptr;
        Cindral::Dungeon::UI::UIManager::containerHudExplo.Reset();
    }

    void Frame()
    {
        for (TimedHud* hud : huds) hud->Frame();
    }

    int Shown() const
    {
        int shown = 0;
        for (const TimedHud* hud : huds) shown += hud->uiHud && hud->uiHud->IsShown() ? 1 : 0;
        return shown;
    }
    int Displayed() const
    {
        int displayed = 0;
        for (const TimedHud* hud : huds) displayed += hud->uiDisplayed ? 1 : 0;
        return displayed;
    }
};

void Run(benchmark::State& state, bool crossing)
{
    Map map;
    const glm::vec3 home = map.rig->GetTransform().Position();
    long long allocations = 0;
    long long frames = 0;
    int changes = 0;
    bool away = false;
    for (auto _ : state) {
        if (crossing) {
            state.PauseTiming();
            away = !away;
            map.rig->GetTransform().SetPosition(home + glm::vec3(away ? 4.0f : 0.0f, 0.0f, 0.0f));
            const int before = map.Shown() + map.Displayed() * 1000;
            state.ResumeTiming();
            const long long allocationsBefore = countedAllocations.load();
            map.Frame();
            allocations += countedAllocations.load() - allocationsBefore;
            state.PauseTiming();
            changes += (map.Shown() + map.Displayed() * 1000) != before ? 1 : 0;
            state.ResumeTiming();
        } else {
            const long long allocationsBefore = countedAllocations.load();
            map.Frame();
            allocations += countedAllocations.load() - allocationsBefore;
        }
        ++frames;
    }
    state.counters["huds"] = kHuds;
    state.counters["shown"] = map.Shown();
    state.counters["displayed"] = map.Displayed();
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (crossing) state.counters["framesWithChanges"] = static_cast<double>(changes) / static_cast<double>(frames);
}

void BM_NodeHudFrameSteady(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_NodeHudFrameSteady)->Unit(benchmark::kMicrosecond);

void BM_NodeHudFrameCrossing(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(BM_NodeHudFrameCrossing)->Unit(benchmark::kMicrosecond);

} // namespace
