// The battle HUD's UI frame on a real canvas, headless: 40 life bars (a back, a fill and a
// label each) kept over their units' world positions, a 12-entry turn-order bar, a 10-button
// skill bar and 20 floating texts, with an event system routing the pointer. The whole frame
// is timed (app.Tick(): layout point, graphic order, routing, drawing into the draw list).
// Goals: an idle frame under 1 % of a 33 ms frame (330 us); with one life bar's value changed
// per frame, under 2 % (660 us).

#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;

// Must be at least twice kFloatingTexts, because the floating texts take every second unit as
// their target.
constexpr int kUnits = 40;
constexpr int kTurnEntries = 12;
constexpr int kSkills = 10;
constexpr int kFloatingTexts = 20;

// Keeps a HUD widget over a point of the world, as the life bars and floating texts are.
class WorldAnchor : public Component {
public:
    // Not owned. While it is null the widget stays where it is.
    const GameObject* target = nullptr;
    glm::vec3 offset{0.0f, 2.0f, 0.0f};

protected:
    // Projects the target's position plus the offset to the screen and uses x and y as the
    // anchored position; the depth is dropped. The widgets that carry this component anchor both
    // corners at (0, 0), so the position counts from one corner of their parent. Without a main
    // camera, a RectTransform or a target, the frame leaves the widget untouched.
    void LateUpdate() override
    {
        const Camera* camera = Camera::Main();
        auto* rect = GetGameObject()->GetComponent<RectTransform>();
        if (!camera || !rect || !target) return;
        const glm::vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + offset);
        rect->SetAnchoredPosition(glm::vec2(screen));
    }
};

// The two parts of a life bar that a hit changes. Both point into the scene of the BattleHud that
// made them and are valid only as long as its application.
struct LifeBar {
    RectTransform* fill = nullptr;
    Label* value = nullptr;
};

// The constructor builds the scene, the canvas and the widgets and runs the first frames, so a
// benchmark that declares one before its loop times none of the setup.
struct BattleHud {
    Application app{std::filesystem::temp_directory_path()};
    std::vector<LifeBar> bars;

    BattleHud()
    {
        // The screen size is fixed before the camera and the canvas scaler are made, so runs use
        // the same 1280 x 720 layout.
        Screen::Resized(1280, 720);
        Scene* scene = app.Scenes().CreateScene("Battle");
        GameObject* eye = scene->CreateGameObject("Camera");
        eye->GetTransform().SetPosition({0.0f, 18.0f, -22.0f});
        eye->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        eye->AddComponent<Camera>()->isMain = true;
        std::vector<GameObject*> units;
        for (int i = 0; i < kUnits; ++i) {
            GameObject* unit = scene->CreateGameObject("Unit" + std::to_string(i));
            // Eight units to a row, three apart, in five rows centred on the origin: x runs from
            // -10.5 to 10.5 and z from -6 to 6. Unit 13 is in column 5 of row 1 (integer
            // division), at x 4.5 and z -3.
            unit->GetTransform().SetPosition({static_cast<float>(i % 8) * 3.0f - 10.5f, 0.0f,
                                              static_cast<float>(i / 8) * 3.0f - 6.0f});
            units.push_back(unit);
        }

        GameObject* hud = scene->CreateGameObject("Hud");
        hud->AddComponent<RectTransform>();
        hud->AddComponent<Canvas>();
        auto* scaler = hud->AddComponent<CanvasScaler>();
        scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        hud->AddComponent<GraphicRaycaster>();

        GameObject* lifeBars = Stretched(hud->CreateChild("LifeBars"));
        for (int i = 0; i < kUnits; ++i) {
            GameObject* bar = lifeBars->CreateChild("LifeBar" + std::to_string(i));
            auto* rect = bar->AddComponent<RectTransform>();
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 0.0f});
            // The pivot in the middle of the bottom edge centres the bar over its anchor point and
            // lets it rise from there.
            rect->SetPivot({0.5f, 0.0f});
            rect->SetSizeDelta({80.0f, 14.0f});
            auto* anchor = bar->AddComponent<WorldAnchor>();
            anchor->target = units[static_cast<std::size_t>(i)];
            Stretched(bar->CreateChild("Back"))->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
            GameObject* fill = Stretched(bar->CreateChild("Fill"));
            fill->AddComponent<Image>()->SetColor({0.8f, 0.1f, 0.1f, 1.0f});
            GameObject* value = Stretched(bar->CreateChild("Value"));
            auto* label = value->AddComponent<Label>();
            label->SetFontSize(12);
            label->SetAlignment(TextAnchor::MiddleCenter);
            label->SetText("30 / 30");
            // The fill's RectTransform was added by Stretched. Bars are stored in unit order, so
            // the index in this vector is the unit's number.
            bars.push_back({fill->GetComponent<RectTransform>(), label});
        }

        // The height of 72 is an entry's 56 plus the row's padding of 8 above and below; the skill
        // bar's 80 is 64 plus the same padding.
        GameObject* turnOrder = Bar(hud, "TurnOrder", {0.5f, 1.0f}, {-10.0f, 72.0f});
        for (int i = 0; i < kTurnEntries; ++i) {
            GameObject* entry = turnOrder->CreateChild("Turn" + std::to_string(i));
            entry->AddComponent<RectTransform>()->SetSizeDelta({56.0f, 56.0f});
            entry->AddComponent<Image>();
            auto* initiative = Stretched(entry->CreateChild("Initiative"))->AddComponent<Label>();
            initiative->SetFontSize(14);
            initiative->SetText(std::to_string(20 - i));
        }

        GameObject* skillBar = Bar(hud, "SkillBar", {0.5f, 0.0f}, {-10.0f, 80.0f});
        for (int i = 0; i < kSkills; ++i) {
            GameObject* skill = skillBar->CreateChild("Skill" + std::to_string(i));
            skill->AddComponent<RectTransform>()->SetSizeDelta({64.0f, 64.0f});
            skill->AddComponent<Image>();
            skill->AddComponent<Button>();
            auto* name = Stretched(skill->CreateChild("Name"))->AddComponent<Label>();
            name->SetFontSize(12);
            name->SetText("Skill " + std::to_string(i + 1));
        }

        GameObject* floating = Stretched(hud->CreateChild("FloatingTexts"));
        for (int i = 0; i < kFloatingTexts; ++i) {
            GameObject* text = floating->CreateChild("Float" + std::to_string(i));
            auto* rect = text->AddComponent<RectTransform>();
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 0.0f});
            rect->SetSizeDelta({120.0f, 24.0f});
            auto* anchor = text->AddComponent<WorldAnchor>();
            // Every second unit gets a text: text 0 hangs over unit 0 and text 19 over unit 38,
            // still inside the 40 units.
            anchor->target = units[static_cast<std::size_t>(i * 2)];
            // One unit higher than the life bars' default offset of 2, so a text starts above the
            // bar of the same unit.
            anchor->offset = {0.0f, 3.0f, 0.0f};
            auto* label = text->AddComponent<Label>();
            label->SetFontSize(16);
            label->SetText("-" + std::to_string(3 + i));
        }

        scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        // Three frames run before any timing, so the first layout and the first placing of the
        // anchored widgets are not measured.
        app.Tick();
        app.Tick();
        app.Tick();
    }

    // Makes the object fill its parent: the anchors span the parent from corner to corner and a
    // zero size delta adds nothing to that. It adds the RectTransform itself, so it is meant for a
    // fresh child without one, and it returns the object so that calls can be chained.
    static GameObject* Stretched(GameObject* object)
    {
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        return object;
    }

    // A row of widgets across the screen, at the top or the bottom edge.
    static GameObject* Bar(GameObject* hud, const std::string& name, glm::vec2 anchor, glm::vec2 size)
    {
        GameObject* bar = hud->CreateChild(name);
        auto* rect = bar->AddComponent<RectTransform>();
        // Only anchor.y places the bar; anchor.x serves the pivot alone. With {0.5, 1} both
        // anchors lie on the top edge and the bar hangs down from it; with {0.5, 0} it stands on
        // the bottom edge.
        rect->SetAnchorMin({0.0f, anchor.y});
        rect->SetAnchorMax({1.0f, anchor.y});
        rect->SetPivot(anchor);
        // Across the stretched width the size is a difference, so -10 makes the bar 10 narrower
        // than its parent. The two vertical anchors coincide, so there the size is the height
        // itself.
        rect->SetSizeDelta(size);
        auto* row = bar->AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(8.0f);
        row->SetPadding({8.0f, 8.0f, 8.0f, 8.0f});
        row->SetChildAlignment(TextAnchor::MiddleCenter);
        // Without forced expansion the entries are not spread over the spare width and stay
        // together in the middle of the row.
        row->SetChildForceExpand(false, false);
        return bar;
    }

    // One unit's life, as a hit sets it: the fill's width and the label.
    void SetLife(int unit, int life)
    {
        // The unit must be between 0 and kUnits - 1, as the index is not checked.
        LifeBar& bar = bars[static_cast<std::size_t>(unit)];
        // The fill shrinks through its right anchor: a life of 15 gives 15 / 30 = 0.5, half the
        // bar. The value is not clamped, so a life above 30 would reach past the back.
        bar.fill->SetAnchorMax({static_cast<float>(life) / 30.0f, 1.0f});
        bar.value->SetText(std::to_string(life) + " / 30");
    }
};

// The caller passes the pass count it read just before its loop, since LayoutRebuilder counts on
// across everything that has run.
void Report(benchmark::State& state, int passesBefore)
{
    // A life bar counts as four widgets (root, back, fill, label), a turn entry and a skill as two
    // each: 160 + 24 + 20 + 20 = 224. The containers around them are left out.
    state.counters["widgets"] = kUnits * 4 + kTurnEntries * 2 + kSkills * 2 + kFloatingTexts;
    // kAvgIterations divides by the number of iterations, so 500 passes over 250 frames show as 2.
    state.counters["layoutPassesPerFrame"] = benchmark::Counter(
        static_cast<double>(LayoutRebuilder::Passes() - passesBefore), benchmark::Counter::kAvgIterations);
}

void BM_BattleHudIdleFrame(benchmark::State& state)
{
    BattleHud hud;
    // Read after the HUD is built, which keeps the layout passes of its three opening frames out
    // of the result.
    const int passes = LayoutRebuilder::Passes();
    for (auto _ : state) hud.app.Tick();
    Report(state, passes);
}
BENCHMARK(BM_BattleHudIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleHudFrameWithOneLifeChanged(benchmark::State& state)
{
    BattleHud hud;
    const int passes = LayoutRebuilder::Passes();
    int frame = 0;
    for (auto _ : state) {
        // The unit goes round every 40 frames and the life every 29, through 1 to 29. Unit 0 gets
        // 1 in frame 0 and 12 in frame 40 (40 % 29 = 11), so a unit's value differs from its last
        // one at every visit and each frame has a real change to lay out.
        hud.SetLife(frame % kUnits, 1 + frame % 29);
        hud.app.Tick();
        ++frame;
    }
    Report(state, passes);
}
BENCHMARK(BM_BattleHudFrameWithOneLifeChanged)->Unit(benchmark::kMicrosecond);

} // namespace
