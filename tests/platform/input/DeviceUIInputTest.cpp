/*
 * Drives a full Application with scripted keys and clicks and reads the results through
 * IUIInputSource, the view the UI has of input. Each event is queued for the coming frame, one
 * tick delivers it, and a second tick lets the key or button go up before the next step.
 */
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceUIInput.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Brasswick::Engine;

namespace {

// The environment variable wins over the path built into the test, so the same binary can run
// against another content folder.
std::filesystem::path SourceContent()
{
    const char* dir = std::getenv("CINDRAL_CONTENT_DIR");
    return dir ? dir : CINDRAL_TEST_CONTENT_DIR;
}

} // namespace

// What the UI reads in the frame a key or click arrives, through the real devices and the
// content's action map.
TEST(DeviceUIInputTest, ReadsPointerNavigationSubmitCancelAndText)
{
    Application app(SourceContent());
    IUIInputSource& ui = app.UIInput();
    const struct {
        const char* name;
        KeyCode key;
        glm::vec2 move;
        bool submit;
        bool cancel;
        int backspaces;
    } keys[] = {
        {"left", KeyCode::LeftArrow, {-1, 0}, false, false, 0},
        {"up", KeyCode::UpArrow, {0, 1}, false, false, 0},
        {"return submits", KeyCode::Return, {0, 0}, true, false, 0},
        {"keypad enter submits", KeyCode::KeypadEnter, {0, 0}, true, false, 0},
        {"escape cancels", KeyCode::Escape, {0, 0}, false, true, 0},
        {"backspace erases", KeyCode::Backspace, {0, 0}, false, false, 1},
    };
    app.Tick();
    for (const auto& k : keys) {
        // FrameCount() + 1 is the frame the next Tick runs. The tap goes down in that frame and up
        // in the following one, which is why each row takes two ticks; with one, a row's release
        // would fall into the next row's frame.
        app.Input().Script().TapKey(Time::FrameCount() + 1, k.key);
        app.Tick();
        EXPECT_EQ(ui.MoveAxis(), k.move) << k.name;
        EXPECT_EQ(ui.SubmitDown(), k.submit) << k.name;
        EXPECT_EQ(ui.CancelDown(), k.cancel) << k.name;
        EXPECT_EQ(ui.Backspaces(), k.backspaces) << k.name;
        app.Tick();  // the key goes up
    }

    // The click follows the same pattern: down and held in the first frame, up and no longer held
    // in the second.
    app.Input().Script().Click(Time::FrameCount() + 1, 0, {40, 30});
    app.Tick();
    EXPECT_EQ(ui.PointerPosition(), glm::vec2(40, 30));
    EXPECT_TRUE(ui.ButtonDown(0));
    EXPECT_TRUE(ui.ButtonHeld(0));
    EXPECT_FALSE(ui.ButtonDown(1));
    app.Tick();
    EXPECT_TRUE(ui.ButtonUp(0));
    EXPECT_FALSE(ui.ButtonHeld(0));
}
