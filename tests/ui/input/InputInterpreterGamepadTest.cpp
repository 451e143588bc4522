#include "ui/input/MissionInputFixture.h"

#include "framework/input/InputProvider.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using RAW = Brasswick::Input::InputEnum::RAW;
using Kind = Brasswick::Engine::DeviceEvent::Kind;
using Brasswick::Engine::GamepadAxis;
using Brasswick::Engine::GamepadButton;
using Brasswick::Input::InputProvider;

std::string Axes(glm::vec2 v)
{
    return "(" + std::to_string(static_cast<int>(v.x * 100.0f)) + "%," + std::to_string(static_cast<int>(v.y * 100.0f)) +
           "%)";
}

// The unit-control context's gamepad interpreter with every event written down: "left(x%,y%)",
// "right(...)", "submit", "cancel", "down <mapping>", "up <mapping>", "downAction <action>" and
// "upAction <action>", by the enums' numbers.
class InputInterpreterGamepadTest : public MissionInputTest {
protected:
    static constexpr int kPad = 1;

    InputInterpreterGamepadTest() { Listen(Of<InputContextControlUnit, InputInterpreterGamepad>(), heard); }

    static void Listen(InputInterpreterGamepad* pad, std::vector<std::string>& into)
    {
        using MAPPING = ControllerManager::CONTROLLER_MAPPING;
        using ACTION = ControllerManager::ACTION;
        pad->OnLeftStickAxis.Add([&into](glm::vec2 v) { into.push_back("left" + Axes(v)); });
        pad->OnRightStickAxis.Add([&into](glm::vec2 v) { into.push_back("right" + Axes(v)); });
        pad->OnSubmit.Add([&into] { into.push_back("submit"); });
        pad->OnCancel.Add([&into] { into.push_back("cancel"); });
        pad->OnDown.Add([&into](MAPPING m) { into.push_back("down " + std::to_string(static_cast<int>(m))); });
        pad->OnUp.Add([&into](MAPPING m) { into.push_back("up " + std::to_string(static_cast<int>(m))); });
        pad->OnDownAction.Add([&into](ACTION a) { into.push_back("downAction " + std::to_string(static_cast<int>(a))); });
        pad->OnUpAction.Add([&into](ACTION a) { into.push_back("upAction " + std::to_string(static_cast<int>(a))); });
    }

    void UsePad()
    {
        ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
        Frame({DeviceEvent::Pad(Kind::PadAdded, kPad)});
    }
    // The buttons heard in a frame, without the stick events raised every pad frame.
    std::vector<std::string> Buttons(const std::vector<DeviceEvent>& events)
    {
        heard.clear();
        Frame(events);
        std::vector<std::string> buttons;
        for (const std::string& event : heard) {
            if (event.rfind("left", 0) != 0 && event.rfind("right", 0) != 0) buttons.push_back(event);
        }
        return buttons;
    }
    static DeviceEvent Button(GamepadButton button, bool down)
    {
        return DeviceEvent::Pad(down ? Kind::PadButtonDown : Kind::PadButtonUp, kPad, static_cast<int>(button));
    }
};

// What is tested: the whole table of the pad's raw codes.
// Actions: each code from 0 to 33 raised on its own (the axes with a value), stick actions
// after their axes.
// Expected: the events the table lists, submit and cancel before their action event; the
// bottom row, stick buttons, centre buttons and d-pad raise nothing.
TEST_F(InputInterpreterGamepadTest, EachGamepadCodeRaisesItsTableEntry)
{
    struct Case {
        RAW raw;
        std::vector<std::string> events;
        float value = 0.0f;
        bool range = false;
    };
    const Case cases[] = {
        {RAW::LEFT_STICK_POSITION_HORIZONTAL, {}, 0.5f, true},
        {RAW::LEFT_STICK_POSITION_VERTICAL, {}, -0.25f, true},
        {RAW::LEFT_STICK_POSITION, {"left(50%,-25%)"}},
        {RAW::RIGHT_STICK_POSITION_HORIZONTAL, {}, -1.0f, true},
        {RAW::RIGHT_STICK_POSITION_VERTICAL, {}, 0.75f, true},
        {RAW::RIGHT_STICK_POSITION, {"right(-100%,75%)"}},
        {RAW::SUBMIT, {"submit", "downAction 1"}},
        {RAW::SUBMIT_UP, {"upAction 1"}},
        {RAW::CANCEL, {"cancel", "downAction 2"}},
        {RAW::CANCEL_UP, {"upAction 2"}},
        {RAW::LEFT_STICK_BUTTON, {}},
        {RAW::RIGHT_STICK_BUTTON, {}},
        {RAW::ACTION_BOTTOM_ROW_1, {}},
        {RAW::ACTION_BOTTOM_ROW_1_UP, {}},
        {RAW::ACTION_BOTTOM_ROW_2, {}},
        {RAW::ACTION_BOTTOM_ROW_2_UP, {}},
        {RAW::ACTION_TOP_ROW_1, {"down 4"}},
        {RAW::ACTION_TOP_ROW_1_UP, {"up 4"}},
        {RAW::ACTION_TOP_ROW_2, {"down 5"}},
        {RAW::ACTION_TOP_ROW_2_UP, {"up 5"}},
        {RAW::LEFT_SHOULDER_1, {"down 6"}},
        {RAW::LEFT_SHOULDER_1_UP, {"up 6"}},
        {RAW::LEFT_SHOULDER_2, {"down 8"}},
        {RAW::LEFT_SHOULDER_2_UP, {"up 8"}},
        {RAW::RIGHT_SHOULDER_1, {"down 7"}},
        {RAW::RIGHT_SHOULDER_1_UP, {"up 7"}},
        {RAW::RIGHT_SHOULDER_2, {"down 9"}},
        {RAW::RIGHT_SHOULDER_2_UP, {"up 9"}},
        {RAW::CENTER_1, {}},
        {RAW::CENTER_2, {}},
        {RAW::DPAD_UP, {}},
        {RAW::DPAD_DOWN, {}},
        {RAW::DPAD_LEFT, {}},
        {RAW::DPAD_RIGHT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.raw));
        heard.clear();
        if (c.range) {
            InputProvider::TriggerInputRange(c.raw, c.value, false);
        } else {
            InputProvider::TriggerInputAction(c.raw, false);
        }
        EXPECT_EQ(heard, c.events);
    }
    EXPECT_EQ(InputInterpreterGamepad::leftStickAxis, glm::vec2(0.5f, -0.25f));
    EXPECT_EQ(InputInterpreterGamepad::rightStickAxis, glm::vec2(-1.0f, 0.75f));

    // Both axes are shared and start again at rest when a context holding one is enabled.
    InputManager::SetContext<InputContextControlSkill>(0);
    EXPECT_EQ(InputInterpreterGamepad::leftStickAxis, glm::vec2(0.0f));
    EXPECT_EQ(InputInterpreterGamepad::rightStickAxis, glm::vec2(0.0f));
}

// What is tested: the pad itself, through the provider: submit, a held shoulder, the unbound
// buttons and the sticks.
// Actions: press and release South; hold the right trigger three frames; press the d-pad,
// Start and Back; push the left stick right.
// Expected: OnSubmit then OnDownAction(SUBMIT), OnUpAction(SUBMIT); one OnDown and one OnUp for
// the trigger; nothing for the rest; the stick's axes once a frame.
TEST_F(InputInterpreterGamepadTest, ThePadsButtonsArriveOnceAndTheSticksEveryFrame)
{
    UsePad();
    EXPECT_EQ(Buttons({Button(GamepadButton::South, true)}), (std::vector<std::string>{"submit", "downAction 1"}));
    EXPECT_EQ(Buttons({Button(GamepadButton::South, false)}), (std::vector<std::string>{"upAction 1"}));

    std::vector<std::string> held = Buttons({Button(GamepadButton::RightTrigger, true)});
    for (int frame = 0; frame < 3; ++frame) {
        for (const std::string& event : Buttons({})) held.push_back(event);
    }
    for (const std::string& event : Buttons({Button(GamepadButton::RightTrigger, false)})) held.push_back(event);
    EXPECT_EQ(held, (std::vector<std::string>{"down 9", "up 9"}));

    EXPECT_TRUE(Buttons({Button(GamepadButton::DpadLeft, true), Button(GamepadButton::Start, true),
                         Button(GamepadButton::Back, true)})
                    .empty());
    EXPECT_TRUE(Buttons({Button(GamepadButton::DpadLeft, false), Button(GamepadButton::Start, false),
                         Button(GamepadButton::Back, false)})
                    .empty());

    heard.clear();
    Frame({DeviceEvent::Pad(Kind::PadAxis, kPad, static_cast<int>(GamepadAxis::LeftX), 1.0f)});
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"left(100%,0%)", "right(0%,0%)", "left(100%,0%)", "right(0%,0%)"}));
}

// What is tested: with the device on touch (the normal state) the pad is never heard.
// Actions: a pad is connected and pressed, its stick pushed, with the device type TOUCH.
// Expected: no event on the gamepad interpreters of either context, nor on the virtual cursor's.
TEST_F(InputInterpreterGamepadTest, UnderTouchNoGamepadEventArrives)
{
    std::vector<std::string> camera;
    Listen(Of<InputContextControlCamera, InputInterpreterGamepad>(), camera);
    Of<InputContextControlCamera, InputInterpreterGamepadCamera>()->OnLeftStickAxis.Add(
        [&camera](glm::vec2) { camera.push_back("cursor stick"); });
    ControllerManager::SetOverrideControllerType(Type::TOUCH);
    Frame({DeviceEvent::Pad(Kind::PadAdded, kPad)});
    Frame({Button(GamepadButton::South, true), Button(GamepadButton::LeftShoulder, true),
           DeviceEvent::Pad(Kind::PadAxis, kPad, static_cast<int>(GamepadAxis::LeftX), 1.0f)});
    Frame({Button(GamepadButton::South, false), Button(GamepadButton::LeftShoulder, false)});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(camera.empty());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
