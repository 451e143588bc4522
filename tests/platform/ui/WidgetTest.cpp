/*
 * Checks the value rules of toggles, sliders and buttons by calling them directly, without frames
 * or pointer input. Listeners write what they hear into local lists, so the tests pin down the
 * order and number of notifications as well as the final state. The last test also covers calls
 * authored in JSON, which run from the same event as the listeners added in code.
 */
#include "UITestSupport.h"

#include "platform/ui/AxisEventData.h"
#include "platform/ui/Button.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include "platform/core/LogType.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/BaseEventData.h"

#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace UITests {

namespace {
class WidgetTest : public UIFixture {};
} // namespace

// Turning B on switches A off, and A's listener hears of it before B's does. Joining the group
// notifies nobody, since the journal starts with A's own change.
TEST_F(WidgetTest, ExclusiveGroupNotifiesTheOneTurnedOffFirst)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->GetGameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> journal;
    std::vector<Toggle*> toggles;
    for (const char* name : {"A", "B", "C"}) {
        auto* toggle = Widget(name, canvas->GetGameObject())->GetGameObject()->AddComponent<Toggle>();
        toggle->OnValueChanged().AddListener([&journal, name](bool on) { journal.push_back(std::string(name) + (on ? " on" : " off")); });
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A on", "A off", "B on"}));
    EXPECT_FALSE(toggles[0]->IsOn());

    // The player cannot switch the last one off unless the group allows it.
    BaseEventData data;
    // A submit would normally flip the toggle. B is the last one on, so it stays on until the
    // group allows none.
    toggles[1]->OnSubmit(data);
    EXPECT_TRUE(toggles[1]->IsOn());
    group->SetAllowSwitchOff(true);
    toggles[1]->OnSubmit(data);
    EXPECT_FALSE(group->AnyTogglesOn());
}

// With whole numbers from 0 to 10, 3.4 snaps to 3 and 42 is clamped to 10. NaN notifies nobody,
// and neither does the silent set to 5, but that set is where the move starts: one step left gives
// 4, or 0.4 of the range.
TEST_F(WidgetTest, SliderClampsSnapsAndStepsWithMoves)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* slider = Widget("Slider", canvas->GetGameObject(), {200.0f, 20.0f})->GetGameObject()->AddComponent<Slider>();
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    slider->SetRange(0.0f, 10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    slider->SetValue(42.0f);
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    slider->SetValueWithoutNotify(5.0f);
    AxisEventData move;
    move.moveDir = MoveDirection::Left;
    slider->OnMove(move);
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 10.0f, 4.0f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);
}

TEST_F(WidgetTest, CallbackListsRunListenersThenAuthoredCalls)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = Widget("Button", canvas->GetGameObject())->GetGameObject()->AddComponent<Button>();
    auto* status = Widget("Status", canvas->GetGameObject())->GetGameObject()->AddComponent<Label>();
    // Authored: set the status text, with the fixed argument.
    const nlohmann::json fields = nlohmann::json::parse(R"({ "onClick": [
        { "target": "Canvas/Status", "component": "Label", "method": "SetText", "argument": "clicked" },
        { "target": "Canvas/Gone", "component": "GameObject", "method": "SetActive", "argument": false } ] })");
    button->LoadFields(FieldReader(fields, "test"));
    std::vector<int> order;
    // Captured by reference because the first listener is written before the second one's id
    // exists; the id is filled in by the time Invoke runs.
    int second = 0;
    button->OnClick().AddListener([&] {
        order.push_back(1);
        button->OnClick().RemoveListener(second);  // removed during the call: not run
    });
    second = button->OnClick().AddListener([&] { order.push_back(2); });
    // Starts after the fields are loaded, so the error counted below comes from the call and not
    // from loading.
    LogCapture log;
    button->OnClick().Invoke();
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(status->Text(), "clicked");
    EXPECT_EQ(log.Count(LogType::Error, {"Canvas/Gone"}), 1) << "a missing target is named and skipped";
    button->OnClick().RemoveAllListeners();
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    // Both calls are kept, including the one whose target is missing.
    EXPECT_EQ(button->OnClick().Persistent().Calls().size(), 2u) << "authored calls stay";

    // A dynamic call takes the event's own value.
    auto* slider = Widget("Slider", canvas->GetGameObject())->GetGameObject()->AddComponent<Slider>();
    auto* echo = Widget("Echo", canvas->GetGameObject())->GetGameObject()->AddComponent<Slider>();
    const nlohmann::json dynamic = nlohmann::json::parse(
        R"({ "onValueChanged": [ { "target": "Canvas/Echo", "component": "Slider", "method": "SetValue", "dynamic": true } ] })");
    slider->LoadFields(FieldReader(dynamic, "test"));
    // No argument is authored for this call; the 0.75 passes from this slider's event into the
    // other slider's SetValue.
    slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(echo->Value(), 0.75f);
}

} // namespace UITests
