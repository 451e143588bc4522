/*
 * Tests gamepads and the action mapping through scripted events: plugging and unplugging, dead
 * zones, the last used device, rebinding, loading of action definitions and sticks read as
 * buttons. Most tests queue events for a coming frame, tick, and then ask the mapping by action id
 * for that frame's state. The loading test instead builds an InputMapping over bare devices and
 * feeds it JSON text. Button-down and button-up answers last one frame, so each expectation
 * belongs to the tick just before it.
 */
#include "InputTestSupport.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Brasswick::Engine;
using Kind = DeviceEvent::Kind;

namespace {

// Members are built in order and destroyed in reverse, so log exists before the application starts
// and outlives it.
class GamepadTest : public ::testing::Test {
protected:
    int Id(const char* name) { return run.Input().Mapping().ActionId(name); }
    // Gives read access only. Calls that change bindings go through run.Input().Mapping() instead.
    const InputMapping& Map() { return run.Input().Mapping(); }

    LogCapture log;
    InputTests::ScriptedApp run;
};

TEST_F(GamepadTest, PadPluggedMidRunDrivesActionsAndTheLastUsedDevice)
{
    std::vector<InputDeviceKind> changes;
    run.Input().AddDeviceChangedListener([&](InputDeviceKind kind) { changes.push_back(kind); });
    ASSERT_TRUE(Map().IsReady());
    const int submit = Id("SUBMIT");
    const int cancel = Id("CANCEL");
    const int stickX = Id("LEFT_STICK_HORIZONTAL");
    const int stickY = Id("LEFT_STICK_VERTICAL");
    // An unknown model's default layout: south submits, east cancels, never the same id.
    EXPECT_NE(submit, cancel);
    EXPECT_EQ(Map().ElementName(submit, InputDeviceKind::Gamepad), "South");
    EXPECT_EQ(Map().ElementName(cancel, InputDeviceKind::Gamepad), "East");
    EXPECT_EQ(Map().ElementName(submit, InputDeviceKind::Mouse), "Return");

    for (int i = 0; i < 5; ++i) run.Tick();
    EXPECT_EQ(run.Input().GetGamepads().Count(), 0);
    EXPECT_FALSE(Map().GetAnyButton());

    // The whole life of the pad is queued ahead: plugged at plug, used at plug + 1, pulled at plug
    // + 2. The ticks below then step through it one frame at a time.
    const std::int64_t plug = run.NextFrame();
    run.Script().Queue(plug, DeviceEvent::Pad(Kind::PadAdded, 7));
    run.Script().Queue(plug + 1, DeviceEvent::Pad(Kind::PadButtonDown, 7, static_cast<int>(GamepadButton::South)));
    run.Script().Queue(plug + 1, DeviceEvent::Pad(Kind::PadAxis, 7, static_cast<int>(GamepadAxis::LeftX), 0.1f));
    run.Script().Queue(plug + 1, DeviceEvent::Pad(Kind::PadAxis, 7, static_cast<int>(GamepadAxis::LeftY), 0.6f));
    run.Script().Queue(plug + 2, DeviceEvent::Pad(Kind::PadRemoved, 7));

    run.Tick();  // plugged: nothing pressed yet, the device has not been used
    EXPECT_EQ(run.Input().GetGamepads().Count(), 1);
    EXPECT_TRUE(changes.empty());

    run.Tick();
    EXPECT_TRUE(Map().GetButtonDown(submit));
    EXPECT_TRUE(Map().GetButton(submit));
    EXPECT_FALSE(Map().GetButtonDown(cancel));
    EXPECT_TRUE(Map().GetAnyButton());
    // 0.1 is below the dead zone of 0.2 and reads as zero. Beyond it the rest of the travel is
    // stretched, so the value starts from 0 at the edge rather than jumping to 0.2, and full
    // travel still gives (1 - 0.2) / 0.8 = 1.
    EXPECT_FLOAT_EQ(Map().GetAxis(stickX), 0.0f);           // inside the dead zone
    EXPECT_NEAR(Map().GetAxis(stickY), 0.5f, 1e-6f);        // (0.6 - 0.2) / 0.8
    EXPECT_EQ(changes, std::vector<InputDeviceKind>{InputDeviceKind::Gamepad});
    // A pad button is visible as a key code too, so code that polls the keyboard sees it.
    EXPECT_TRUE(run.Input().GetKeyboard().GetKey(KeyCode::JoystickButton0));

    run.Tick();  // pulled out while held: the buttons let go this frame
    EXPECT_EQ(run.Input().GetGamepads().Count(), 0);
    // No button-up or centring event was queued. Removing the pad has to produce the release and
    // zero the axis by itself, or the action would stay held with no device left to end it.
    EXPECT_TRUE(Map().GetButtonUp(submit));
    EXPECT_FALSE(Map().GetButton(submit));
    EXPECT_FLOAT_EQ(Map().GetAxis(stickY), 0.0f);
    EXPECT_FALSE(run.Input().GetKeyboard().GetKey(KeyCode::JoystickButton0));

    run.Tick();
    // The release is reported for one frame only.
    EXPECT_FALSE(Map().GetButtonUp(submit));

    // The keyboard takes the last used device back to the mouse side.
    run.Script().TapKey(run.NextFrame(), KeyCode::Return);
    run.Tick();
    EXPECT_TRUE(Map().GetButtonDown(submit));
    // Two entries in all: the listener runs when the kind changes, and neither plugging nor
    // pulling the pad added one.
    EXPECT_EQ(changes, (std::vector<InputDeviceKind>{InputDeviceKind::Gamepad, InputDeviceKind::Mouse}));
}

TEST_F(GamepadTest, EventsOfUnknownPadsAndBadValuesAreIgnored)
{
    // These events share one frame and are handled in queue order. Pad 3 was not added, so its
    // press has no owner. Pad 4 is added first, so the events after it are refused for their
    // button, axis or value and not for an unknown id.
    const std::int64_t frame = run.NextFrame();
    run.Script().Queue(frame, DeviceEvent::Pad(Kind::PadButtonDown, 3, 0));
    run.Script().Queue(frame, DeviceEvent::Pad(Kind::PadAdded, 4));
    run.Script().Queue(frame, DeviceEvent::Pad(Kind::PadButtonDown, 4, 99));
    run.Script().Queue(frame, DeviceEvent::Pad(Kind::PadAxis, 4, -1, 1.0f));
    // Every ordered comparison with NaN is false, so a plain range check can let it through, and
    // once stored it would spread into each calculation that uses the axis.
    run.Script().Queue(frame, DeviceEvent::Pad(Kind::PadAxis, 4, 0, std::nanf("")));
    run.Tick();
    EXPECT_FALSE(Map().GetAnyButton());
    // Refused events don't count as use either, so the last used device stays on the mouse side.
    EXPECT_EQ(run.Input().LastUsedDevice(), InputDeviceKind::Mouse);
    // Pads beyond the limit are refused with a message.
    for (int id = 10; id < 20; ++id) run.Script().Queue(run.NextFrame(), DeviceEvent::Pad(Kind::PadAdded, id));
    // Pad 4 still holds a place, so ten more make eleven requests. The warning below therefore
    // needs kMaxPads to be ten or less.
    run.Tick();
    EXPECT_EQ(run.Input().GetGamepads().Count(), static_cast<int>(Gamepads::kMaxPads));
    EXPECT_GE(log.Count(LogType::Warning, {"pads"}), 1);
}

TEST_F(GamepadTest, MissingActionsReadFalseAndAreNamedOnce)
{
    // An unknown name gives -1, an id that can be passed on to the readers and reads as not
    // pressed. Code that looks up an action each frame would flood the log, hence one warning per
    // name.
    const int id = Id("NO_SUCH_ACTION");
    EXPECT_EQ(id, -1);
    Id("NO_SUCH_ACTION");
    EXPECT_EQ(log.Count(LogType::Warning, {"NO_SUCH_ACTION"}), 1);
    EXPECT_FALSE(Map().GetButtonDown(id));
    // The same holds for an id that no action has: three reads through two different methods leave
    // a single warning.
    EXPECT_FALSE(Map().GetButton(500));
    EXPECT_FALSE(Map().GetButton(500));
    EXPECT_FLOAT_EQ(Map().GetAxis(500), 0.0f);
    EXPECT_EQ(log.Count(LogType::Warning, {"500"}), 1);
}

TEST_F(GamepadTest, RebindingAnActionsKeyAndGoingBack)
{
    const int submit = Id("SUBMIT");
    // SetKey replaces the keyboard binding and doesn't add to it: the Return tap below no longer
    // submits, and F does.
    ASSERT_TRUE(run.Input().Mapping().SetKey(submit, KeyCode::F));
    run.Script().TapKey(run.NextFrame(), KeyCode::Return);
    run.Tick();
    EXPECT_FALSE(Map().GetButtonDown(submit));
    run.Script().TapKey(run.NextFrame(), KeyCode::F);
    run.Tick();
    EXPECT_TRUE(Map().GetButtonDown(submit));
    // Goes back to the binding from the loaded actions, so the shown name is Return again.
    ASSERT_TRUE(run.Input().Mapping().RestoreDefaultKeys(submit));
    EXPECT_EQ(Map().ElementName(submit, InputDeviceKind::Mouse), "Return");
    EXPECT_FALSE(run.Input().Mapping().SetKey(Id("LEFT_STICK_HORIZONTAL"), KeyCode::F));  // axes keep their pairs
}

TEST(InputMappingLoadTest, BadActionsAreNamedAndSkipped)
{
    Keyboard keyboard;
    Mouse mouse;
    Gamepads pads;
    InputMapping mapping(keyboard, mouse, pads);
    // One sound action followed by nine bad entries. LoadText collects a problem for each and
    // carries on, so a mistake costs only its own action. When an id is used twice the first entry
    // keeps it, which is why OK survives and SAME_ID is reported.
    const auto problems = mapping.LoadText(R"({"actions": [
        {"id": 1, "name": "OK", "gamepad": "South", "keyboard": "Space", "mouse": [0]},
        {"id": 1, "name": "SAME_ID"},
        {"id": -3, "name": "NEGATIVE"},
        {"id": 2000, "name": "TOO_BIG"},
        {"id": 2, "name": "BAD_KEY", "keyboard": ["NotAKey"]},
        {"id": 3, "name": "BAD_PAD", "gamepad": "Trombone"},
        {"id": 4, "name": "BAD_MOUSE", "mouse": [7]},
        {"id": 5, "name": "BAD_TYPE", "type": "slider"},
        {"id": 6, "name": "AXIS_AS_BUTTON", "type": "axis", "gamepad": "South"},
        "not an object"]})", "test.json");
    EXPECT_EQ(mapping.Actions().size(), 1u);
    for (const char* named : {"SAME_ID", "NEGATIVE", "TOO_BIG", "BAD_KEY", "BAD_PAD", "BAD_MOUSE", "BAD_TYPE", "AXIS_AS_BUTTON",
                              "not an object"}) {
        // Looks for the name anywhere in any problem, so the wording of the messages can change as
        // long as the culprit is named. The entry that is not an object has no name and is found
        // by its own text.
        bool found = false;
        for (const auto& problem : problems) found = found || problem.find(named) != std::string::npos;
        EXPECT_TRUE(found) << named;
    }
    EXPECT_TRUE(mapping.IsReady());
    // Text that can't be parsed at all is different from a bad entry: it leaves the mapping not
    // ready, even though an earlier load had succeeded.
    EXPECT_FALSE(mapping.LoadText("{broken", "broken.json").empty());
    EXPECT_FALSE(mapping.IsReady());
}

} // namespace

// A stick read as two buttons: each side goes down on the frame the stick is pushed past half
// its travel that way, not while it is held, and the arrow keys do the same for the keyboard.
TEST_F(GamepadTest, AStickPushIsAButtonDownOnItsSideForOneFrame)
{
    ASSERT_TRUE(Map().IsReady());
    const int stickX = Id("LEFT_STICK_HORIZONTAL");
    const std::int64_t plug = run.NextFrame();
    run.Script().Queue(plug, DeviceEvent::Pad(Kind::PadAdded, 3));
    run.Tick();
    // Queues the value for the coming frame and ticks, so the checks right after a call see the
    // frame in which the stick moved.
    const auto push = [&](float value) {
        run.Script().Queue(run.NextFrame(), DeviceEvent::Pad(Kind::PadAxis, 3, static_cast<int>(GamepadAxis::LeftX), value));
        run.Tick();
    };
    // The rows run in order on one stick, each starting from the position the previous row left.
    // Going from 1.0 straight to -0.9 must fire the negative side without a stop in the middle.
    // The last row fixes the edge: exactly 0.5 is already a push, although the formula used above
    // for LeftY would scale it to (0.5 - 0.2) / 0.8 = 0.375.
    const struct {
        const char* what;
        float stick;  // NAN: left as it is
        bool positive, negative;
    } frames[] = {
        {"a small push", 0.3f, false, false},
        {"past half", 0.8f, true, false},
        {"held", NAN, false, false},
        {"pushed further", 1.0f, false, false},
        {"straight to the other side", -0.9f, false, true},
        {"back to the middle", 0.0f, false, false},
        {"right again", 0.5f, true, false},
    };
    for (const auto& f : frames) {
        // NAN is not equal to itself, so isnan is the way to recognise it. Such a row sends no
        // event and only lets a frame pass with the stick held.
        if (std::isnan(f.stick)) run.Tick();
        else push(f.stick);
        EXPECT_EQ(Map().GetAxisButtonDown(stickX, true), f.positive) << f.what;
        EXPECT_EQ(Map().GetAxisButtonDown(stickX, false), f.negative) << f.what;
    }
    // Centres the stick so that the arrow key below is the only thing pushing the axis.
    push(0.0f);

    run.Script().TapKey(run.NextFrame(), KeyCode::LeftArrow);
    run.Tick();
    EXPECT_TRUE(Map().GetAxisButtonDown(stickX, false));
    EXPECT_FALSE(Map().GetAxisButtonDown(stickX, true));
    EXPECT_FALSE(Map().GetAxisButtonDown(Id("SUBMIT"), true)) << "a button action has no sides";
}
