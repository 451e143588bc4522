/*
 * Runs scripted input through a whole application into a scene component and checks on which frame
 * the component sees each event. The test writes a small content folder, registers the probe,
 * loads the scene, queues taps and clicks by frame number and then ticks. The probe adds what it
 * sees to a static list, which is finally compared with the expected lines. This covers the order
 * inside a tick: input has to be applied before components update, or every line would come a
 * frame late.
 */
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/framework_support/IInputQueries.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// A scene component that reads the devices in its Update, as game code does.
class InputProbe : public Component {
public:
    struct Seen {
        std::int64_t frame;
        std::string what;
    };
    // Static because the scene creates the probe from its JSON and the test holds no pointer to
    // it. It outlives the scene and the application, so the test clears it before it starts.
    static inline std::vector<Seen> seen;

    // Passing the present value as the default keeps SUBMIT when the scene gives no action field.
    void LoadFields(const FieldReader& fields) override { action = fields.GetString("action", action); }
    // The order of these checks is the order of the lines within one frame, so the expected list
    // has "4 space up" before "4 click". Swapping two checks would break it.
    void Update() override
    {
        InputSystem& input = *InputSystem::Current();
        const std::int64_t frame = Time::FrameCount();
        if (input.GetKeyboard().GetKeyDown(KeyCode::Space)) seen.push_back({frame, "space down"});
        if (input.GetKeyboard().GetKeyUp(KeyCode::Space)) seen.push_back({frame, "space up"});
        if (input.GetMouse().GetButtonDown(0)) {
            const glm::vec2 at = input.GetMouse().Position();
            seen.push_back({frame, "click " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y))});
        }
        if (input.GetTouchscreen().PrimaryTap()) seen.push_back({frame, "tap"});
        if (input.Mapping().GetButtonDown(input.Mapping().ActionId(action))) seen.push_back({frame, action});
        if (IInputQueries::Current().GetKeyDown(IInputQueries::Key::BackQuote)) seen.push_back({frame, "console"});
    }

private:
    std::string action = "SUBMIT";
};

TEST(ScriptedSceneInputTest, ScriptedInputReachesASceneFrameByFrame)
{
    // The folder holds nothing but this scene and the real action definitions, so CANCEL has its
    // real binding to Escape.
    TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    std::filesystem::create_directories(content.Path() / "input");
    std::filesystem::copy_file(std::filesystem::path(CINDRAL_SOURCE_CONTENT_DIR) / "input" / "actions.json",
                               content.Path() / "input" / "actions.json");
    std::ofstream(content.Path() / "scenes" / "InputScene.json")
        << R"({"objects": [{"name": "Reader", "components": [{"type": "InputProbe", "fields": {"action": "CANCEL"}}]}]})";
    LogCapture log;
    InputProbe::seen.clear();
    Application app(content.Path());
    // Must come before LoadScene, since the scene file asks for the component by this name.
    app.Components().Register<InputProbe>("InputProbe");
    ASSERT_NE(app.Scenes().LoadScene("InputScene"), nullptr);
    app.Tick();  // frame 1: the probe starts
    // The framework's console key reaches it through the real devices too.
    IInputQueries::SetCurrent(&app.Input().Queries());

    // Frame numbers are absolute here and frame 1 has already run. A tap is down on its frame and
    // up on the next, so Space at 3 is released at 4, the same frame as the first click.
    ScriptedInput& script = app.Input().Script();
    script.TapKey(3, KeyCode::Space);
    script.Click(4, 0, {120.0f, 40.0f});
    script.TapKey(5, KeyCode::Escape);
    script.TapKey(6, KeyCode::BackQuote);
    script.Click(8, 0, {10.0f, 10.0f});
    for (int i = 0; i < 6; ++i) app.Tick();  // frames 2 to 7
    // From here a held left button is a touch, so the click at frame 8 is also a tap.
    app.Input().GetTouchscreen().SetMouseOverride(true);
    // Frames 8 and 9. The second is needed for the release of the last click; without it an event
    // would still be pending below.
    for (int i = 0; i < 2; ++i) app.Tick();
    // The queries belong to app, which is destroyed when the test returns, so the global pointer
    // is cleared while they still exist.
    IInputQueries::SetCurrent(nullptr);

    std::vector<std::string> lines;
    for (const auto& s : InputProbe::seen) lines.push_back(std::to_string(s.frame) + " " + s.what);
    // The click at frame 4 gives no tap because the override was still off then; the one at frame
    // 8 gives both lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"3 space down", "4 space up", "4 click 120,40", "5 CANCEL", "6 console",
                                               "8 click 10,10", "8 tap"}));
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace
