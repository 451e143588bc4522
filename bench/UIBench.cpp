#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphicOrder.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Screen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace Brasswick::Engine;

namespace {

// A HUD of 10 overlay canvases (sort orders 0..9), each a 6x5 grid of 30 buttons with an
// image: 300 widgets, all ray-cast targets, over a 1280x720 screen.
struct Hud {
    Application app{std::filesystem::temp_directory_path()};
    EventSystem* events = nullptr;
    int clicks = 0;

    Hud()
    {
        Screen::Resized(1280, 720);
        Scene* scene = app.Scenes().CreateScene("Hud");
        for (int c = 0; c < 10; ++c) {
            GameObject* canvasObject = scene->CreateGameObject("Canvas" + std::to_string(c));
            canvasObject->AddComponent<RectTransform>();
            canvasObject->AddComponent<Canvas>()->SetSortingOrder(c);
            canvasObject->AddComponent<GraphicRaycaster>();
            GameObject* panel = canvasObject->CreateChild("Panel");
            auto* rect = panel->AddComponent<RectTransform>();
            rect->SetSizeDelta({660.0f, 550.0f});
            rect->SetAnchoredPosition({static_cast<float>(c * 40 - 200), 0.0f});
            auto* grid = panel->AddComponent<GridLayoutGroup>();
            grid->SetCellSize({100.0f, 100.0f});
            grid->SetSpacing({10.0f, 10.0f});
            grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 6);
            for (int b = 0; b < 30; ++b) {
                GameObject* widget = panel->CreateChild("Button" + std::to_string(b));
                widget->AddComponent<RectTransform>();
                widget->AddComponent<Image>();
                widget->AddComponent<Button>()->OnClick().AddListener([this] { ++clicks; });
            }
        }
        events = scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        app.Tick();
        app.Tick();
    }

    // One move and a click (press frame, release frame).
    void MoveAndClick(float x)
    {
        ScriptedUIInput& input = events->Scripted();
        input.MovePointer({x, 360.0f});
        input.Press(0);
        events->Process();
        input.Release(0);
        events->Process();
    }
};

// Routing alone, over the frame's graphic order built at the layout point. Frame budget
// 33 ms; the goal is under 1 % of it (330 us).
void BM_RoutePointerMoveAndClick(benchmark::State& state)
{
    Hud hud;
    UIGraphicOrder::Build();
    float x = 400.0f;
    for (auto _ : state) {
        hud.MoveAndClick(x);
        x = x > 800.0f ? 400.0f : x + 7.0f;
    }
    state.counters["widgets"] = 300;
    state.counters["clicks"] = hud.clicks;
}
BENCHMARK(BM_RoutePointerMoveAndClick)->Unit(benchmark::kMicrosecond);

// The UI's whole per-frame pointer work for that click: the layout point (nothing is marked
// on an idle screen), the graphic order brought up to date, then routing (two frames' worth
// of layout point for the two routing passes).
void BM_LayoutAndRouteMoveAndClick(benchmark::State& state)
{
    Hud hud;
    float x = 400.0f;
    for (auto _ : state) {
        UISystem::Layout(1280, 720);
        UIGraphicOrder::Refresh();
        hud.MoveAndClick(x);
        x = x > 800.0f ? 400.0f : x + 7.0f;
    }
    state.counters["widgets"] = 300;
}
BENCHMARK(BM_LayoutAndRouteMoveAndClick)->Unit(benchmark::kMicrosecond);

} // namespace
