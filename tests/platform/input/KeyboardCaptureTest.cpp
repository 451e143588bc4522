/*
 * Tests what the keyboard reports frame by frame: newly pressed keys as a key-binding row would
 * capture them, down, held and up states, typed text, and the AZERTY guess from the locale.
 * Scripted events go in under a frame number, a tick applies them, and the keyboard is read before
 * the next tick replaces that frame's presses and text. The layout test needs no application and
 * works by changing environment variables, which it puts back at the end.
 */
#include "InputTestSupport.h"

#include "platform/input/KeyCodeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// The key-binding row's capture: the lowest code pressed this frame, skipping Escape and every
// mouse and pad code; at most one per frame.
KeyCode Capture(const Keyboard& keyboard)
{
    // Returning the first match gives the lowest code only because PressedThisFrame lists codes in
    // ascending order, not in the order they were pressed.
    for (KeyCode code : keyboard.PressedThisFrame()) {
        // Filtering by name catches whole groups such as Mouse0 and JoystickButton0 without
        // listing their codes. A new keyboard key with either word in its name would be skipped
        // too.
        const std::string_view name = KeyCodeTable::Name(code);
        if (code == KeyCode::Escape || name.find("Mouse") != std::string_view::npos
            || name.find("Joystick") != std::string_view::npos) {
            continue;
        }
        return code;
    }
    return KeyCode::None;
}

TEST(KeyboardCaptureTest, RebindingCaptureTable)
{
    struct Case {
        const char* what;
        std::vector<DeviceEvent> frame;
        KeyCode captured;
    };
    // The events in a row are given in pressing order, which often differs from the order of the
    // codes. In the Backspace row A is pressed first, but Backspace is 8 and A is 97, so Backspace
    // is captured.
    const Case cases[] = {
        {"Escape is skipped", {DeviceEvent::Key(KeyCode::Escape, true), DeviceEvent::Key(KeyCode::W, true)}, KeyCode::W},
        {"only Escape", {DeviceEvent::Key(KeyCode::Escape, true)}, KeyCode::None},
        {"a click is skipped",
         {DeviceEvent::MouseButton(0, true, {5, 5}), DeviceEvent::Key(KeyCode::F1, true)}, KeyCode::F1},
        {"lowest code first", {DeviceEvent::Key(KeyCode::Z, true), DeviceEvent::Key(KeyCode::Alpha3, true),
                               DeviceEvent::Key(KeyCode::LeftShift, true)}, KeyCode::Alpha3},
        {"Backspace beats letters", {DeviceEvent::Key(KeyCode::A, true), DeviceEvent::Key(KeyCode::Backspace, true)},
         KeyCode::Backspace},
        {"pad buttons are skipped", {DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 1),
                                     DeviceEvent::Pad(DeviceEvent::Kind::PadButtonDown, 1, 0)}, KeyCode::None},
        {"keypad keys count", {DeviceEvent::Key(KeyCode::KeypadPlus, true)}, KeyCode::KeypadPlus},
        {"nothing pressed", {}, KeyCode::None},
    };
    for (const Case& c : cases) {
        // Each case gets its own application, so a key left held by one row can't hide a press in
        // the next.
        InputTests::ScriptedApp run;
        run.Tick();
        // NextFrame changes only when a tick runs, so all events of the row land in the same
        // frame.
        for (const DeviceEvent& event : c.frame) run.Script().Queue(run.NextFrame(), event);
        run.Tick();
        EXPECT_EQ(Capture(run.Input().GetKeyboard()), c.captured) << c.what;
        // Held keys are not pressed again: the next frame captures nothing.
        run.Tick();
        EXPECT_EQ(Capture(run.Input().GetKeyboard()), KeyCode::None) << c.what;
    }
}

TEST(KeyboardCaptureTest, OneKeyPerFrameAcrossFrames)
{
    InputTests::ScriptedApp run;
    const std::int64_t first = run.NextFrame();
    // D goes down in the same frame that S goes up, and the release must not hide the press. D is
    // not released, so the third frame has a held key but no new press and captures None.
    run.Script().Queue(first, DeviceEvent::Key(KeyCode::S, true));
    run.Script().Queue(first + 1, DeviceEvent::Key(KeyCode::D, true));
    run.Script().Queue(first + 1, DeviceEvent::Key(KeyCode::S, false));
    std::vector<KeyCode> captured;
    for (int i = 0; i < 3; ++i) {
        run.Tick();
        captured.push_back(Capture(run.Input().GetKeyboard()));
    }
    EXPECT_EQ(captured, (std::vector<KeyCode>{KeyCode::S, KeyCode::D, KeyCode::None}));
}

TEST(KeyboardCaptureTest, DownHeldUpAndTextPerFrame)
{
    InputTests::ScriptedApp run;
    const std::int64_t first = run.NextFrame();
    // Down in the first frame and up in the second, which gives the two sets of expectations
    // below.
    run.Script().TapKey(first, KeyCode::Space);
    run.Script().Queue(first, DeviceEvent::TextInput("a<b\x01\x7f\n"));
    run.Script().Queue(first, DeviceEvent::Key(KeyCode::Space, true));  // key repeat: not a second down
    run.Tick();
    const Keyboard& keyboard = run.Input().GetKeyboard();
    EXPECT_TRUE(keyboard.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(keyboard.GetKey(KeyCode::Space));
    EXPECT_FALSE(keyboard.GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(run.Input().AnyKey());
    EXPECT_EQ(keyboard.Text(), "a<b");  // control characters dropped
    // Both the key-up state and the text belong to one frame: the tick brings the release and
    // empties the text.
    run.Tick();
    EXPECT_FALSE(keyboard.GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(keyboard.GetKey(KeyCode::Space));
    EXPECT_TRUE(keyboard.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(run.Input().AnyKey());
    EXPECT_EQ(keyboard.Text(), "");
    // Codes outside the table are ignored, not stored.
    EXPECT_FALSE(keyboard.GetKey(static_cast<KeyCode>(-5)));
    EXPECT_FALSE(keyboard.GetKey(static_cast<KeyCode>(100000)));
    // Text is bounded per frame and never cut inside a character.
    std::string flood = "x";  // an odd start: the last whole character ends one byte short
    // Each of these characters takes two bytes, so after the leading x whole characters end at odd
    // lengths. With a limit of 8, for instance, x and three characters make 7 bytes and a fourth
    // would need 9, so the text stops at the limit less one.
    for (std::size_t i = 0; i < Keyboard::kMaxTextBytes; ++i) flood += "\xc3\xa9";  // é
    run.Script().Queue(run.NextFrame(), DeviceEvent::TextInput(flood));
    run.Tick();
    EXPECT_EQ(keyboard.Text().size(), Keyboard::kMaxTextBytes - 1);
    EXPECT_EQ(keyboard.Text().substr(keyboard.Text().size() - 2), "\xc3\xa9");
}

} // namespace

namespace {

TEST(KeyboardLayoutTest, AzertyFollowsTheSystemLanguage)
{
    struct Case {
        const char* language;
        const char* lang;
        bool azerty;
    };
    // LANGUAGE is asked before LANG: en_GB there beats fr_FR in LANG. The region doesn't matter,
    // as fr_CA counts as French just like fr_FR.
    const Case cases[] = {{"fr_FR.UTF-8", "en_US.UTF-8", true}, {"", "fr_CA.UTF-8", true}, {"en_GB", "fr_FR", false},
                          {"", "de_DE.UTF-8", false}, {"", "", false}};
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved;
    // LC_ALL and LC_MESSAGES are cleared as well, or the machine's own settings could answer in
    // place of the test's. The value is copied into a string before unsetenv, since the pointer
    // from getenv may not stay valid after it.
    for (const char* name : names) {
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    for (const Case& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(Keyboard::SystemLanguageIsFrench(), c.azerty) << c.language << " / " << c.lang;
        // A new Keyboard is built for each row, after the variables are set.
        EXPECT_EQ(Keyboard().IsAzerty(), c.azerty);
    }
    // Clears the names first, so a variable that didn't exist before the test doesn't stay behind;
    // the next line restores those that did.
    for (const char* name : names) unsetenv(name);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

} // namespace
