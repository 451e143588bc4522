/*
 * Times the raw input provider and the device manager against a real application with scripted
 * devices. Both benchmarks build the same crowded canvas, queue device events for the coming frame
 * and let one application tick deliver them; nothing ticks afterwards, so the loops work on
 * unchanging device state. Each runs one untimed pass before reading the allocation counter, which
 * keeps first-use allocations out of the average. Controller state is static and is reset at both
 * ends so that one benchmark does not affect the next.
 */
#include "CountedAllocations.h"

#include "framework/input/InputProvider.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputProviderComputer.h"

#include <benchmark/benchmark.h>

#include <string>

// The mission's raw input with a crowded screen: one provider tick with 300 raycast-target UI
// elements under the pointer and a pad connected, and one device-manager frame that runs the
// pad detection over 300 selectables. The frame budget is 33 ms; the goal for each is under
// 1 % of it (330 us), with no heap allocation after the first pass.

using namespace Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::InputProviderComputer;
using Type = ControllerManager::CONTROLLER_TYPE;

namespace {

constexpr int kElements = 300;
constexpr int kPad = 1;

long long heard = 0;

// The device manager's frame, reachable from here.
class BenchControllerManager final : public ControllerManager {
public:
    // A derived class may call the inherited Update, which lets the benchmark run this one
    // component without a whole application tick.
    void Frame() { Update(); }
};

// A 1280x720 overlay canvas with its event system, and `count` 40 px elements of the "UI" layer
// stacked around the centre of the screen; buttons when `selectable`.
Scene* CrowdedScreen(Application& app, bool selectable)
{
    Screen::SetResolution(1280, 720, false);
    Screen::Resized(1280, 720);
    Scene* scene = app.Scenes().CreateScene("Bench");
    scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = scene->CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    const int uiLayer = app.Physics().Layers().NameToLayer("UI");
    for (int i = 0; i < kElements; ++i) {
        GameObject* element = canvas->CreateChild("Element" + std::to_string(i));
        auto* rect = element->AddComponent<RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetSizeDelta({40.0f, 40.0f});
        // Anchored to the corner, the positions form a block of 20 columns and 15 rows one pixel
        // apart: element 0 is at (620, 340) and element 299 at (639, 354). With sides of 40 pixels
        // they overlap heavily.
        rect->SetAnchoredPosition({620.0f + static_cast<float>(i % 20), 340.0f + static_cast<float>(i / 20)});
        element->AddComponent<Image>();
        // The provider benchmark needs only the images as raycast targets; the pad detection also
        // needs something to select.
        if (selectable) element->AddComponent<Button>();
        element->SetLayer(uiLayer);
    }
    return scene;
}

void Queue(Application& app, const DeviceEvent& event)
{
    // The event is stamped with the next frame's number, so it must be queued before the tick that
    // is meant to deliver it.
    app.Input().Script().Queue(Time::FrameCount() + 1, event);
}

void BM_ProvideInputOver300UiElementsWithAPad(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(CINDRAL_BENCH_CONTENT_DIR);
    CrowdedScreen(app, false);
    ControllerManager::ResetForTests();
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    // The pad is announced before its axis moves, and both events carry the same pad number.
    Queue(app, DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, kPad));
    Queue(app, DeviceEvent::MouseMoveTo({640.0f, 360.0f}));
    Queue(app, DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, kPad, static_cast<int>(GamepadAxis::LeftX), 0.7f));
    app.Tick();
    using RAW = Brasswick::Input::InputEnum::RAW;
    // The event is static, so this handler would go on counting in later benchmarks if it were not
    // removed by the Clean call at the end.
    Brasswick::Input::InputProvider::OnInputAction.Listen(
        Brasswick::Input::InputProvider::ActionHandler([](RAW, bool) { ++heard; }));
    InputProviderComputer provider;
    provider.Init();
    provider.ProvideInput();
    // Codes raised by the warm-up pass are dropped, so the average covers just the timed passes.
    heard = 0;
    const long long allocationsBefore = countedAllocations.load();
    for (auto _ : state) {
        provider.ProvideInput();
    }
    // kAvgIterations divides the total by the number of passes: 0 means no allocation at all, and
    // 0.5 would mean one in every second pass on average.
    state.counters["allocations_per_tick"] = benchmark::Counter(
        static_cast<double>(countedAllocations.load() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["codes_per_tick"] = benchmark::Counter(static_cast<double>(heard), benchmark::Counter::kAvgIterations);
    // Shows that the pass did the intended work: 1 means the pointer was found over the UI, 0 that
    // the crowded elements were missed.
    state.counters["over_ui"] = provider.HasOverUiObject() ? 1.0 : 0.0;
    Brasswick::Input::InputProvider::OnInputAction.Clean();
    ControllerManager::ResetForTests();
}
BENCHMARK(BM_ProvideInputOver300UiElementsWithAPad)->Unit(benchmark::kMicrosecond);

void BM_PadDetectionOver300Selectables(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    Application app(CINDRAL_BENCH_CONTENT_DIR);
    Scene* scene = CrowdedScreen(app, true);
    auto* manager = scene->CreateGameObject("ControllerManager")->AddComponent<BenchControllerManager>();
    ControllerManager::ResetForTests();
    Queue(app, DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, kPad));
    // At x = 300 the pointer is far to the left of the elements, which are placed from x = 620.
    Queue(app, DeviceEvent::MouseMoveTo({300.0f, 200.0f}));
    // The stick is never released, so the value delivered by the single tick below still holds in
    // each timed pass.
    Queue(app, DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, kPad, static_cast<int>(GamepadAxis::RightY), 0.9f));
    app.Tick();
    // Each pass starts from the mouse, so the held stick makes the pad take over again.
    ControllerManager::SetControllerType(Type::MOUSE);
    manager->Frame();
    const long long allocationsBefore = countedAllocations.load();
    for (auto _ : state) {
        // Going back to the mouse is part of the timed work. Without it, only the first pass would
        // see a change of device.
        ControllerManager::SetControllerType(Type::MOUSE);
        manager->Frame();
    }
    state.counters["allocations_per_pass"] = benchmark::Counter(
        static_cast<double>(countedAllocations.load() - allocationsBefore), benchmark::Counter::kAvgIterations);
    // Read after the last pass, which began from the mouse, so 1 means that the detection did
    // switch to the pad in that pass.
    state.counters["took_over"] = ControllerManager::GetControllerType() == Type::GAMEPAD ? 1.0 : 0.0;
    ControllerManager::ResetForTests();
}
BENCHMARK(BM_PadDetectionOver300Selectables)->Unit(benchmark::kMicrosecond);

} // namespace
