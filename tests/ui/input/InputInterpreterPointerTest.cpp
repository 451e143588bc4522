#include "ui/input/MissionInputFixture.h"

#include "framework/input/InputProvider.h"
#include "support/LogCapture.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
// Named rather than anonymous: the test files of a batch are compiled as one.
namespace InputInterpreterPointerTestFile {

using RAW = Brasswick::Input::InputEnum::RAW;

std::string At(glm::vec2 p)
{
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

// The unit-control context's mouse, every event written down as "move(x,y)", "down",
// "drag end" or "click(x,y)".
class InputInterpreterMouseTest : public MissionInputTest {
protected:
    InputInterpreterMouseTest()
    {
        mouse = Of<InputContextControlUnit, InputInterpreterMouse>();
        mouse->OnCursorMoving.Add([this](glm::vec2 p) { heard.push_back("move" + At(p)); });
        mouse->OnLeftClickDownOnScreen.Add([this] { heard.push_back("down"); });
        mouse->OnLeftClickUpOnScreen.Add([this] { heard.push_back("drag end"); });
        mouse->OnLeftClickUpAsButton.Add([this](glm::vec2 p) { heard.push_back("click" + At(p)); });
        InputInterpreterMouse::endZoomCooldown = 0.0f;  // as once the camera control has run
    }

    std::vector<std::string> MoveTo(glm::vec2 p)
    {
        heard.clear();
        Frame({DeviceEvent::MouseMoveTo(p)});
        return heard;
    }
    std::vector<std::string> Button(bool down, glm::vec2 p)
    {
        heard.clear();
        Frame({DeviceEvent::MouseButton(0, down, p)});
        return heard;
    }

    InputInterpreterMouse* mouse = nullptr;
};

// What is tested: a click against a drag at every quality's threshold, read anew on each move.
// Actions: per quality, press and release in place; press, move exactly the threshold, release;
// press, move one pixel further, come back, release, and release once more.
// Expected: the first two are clicks at the release point; the third is a drag end both times.
TEST_F(InputInterpreterMouseTest, AClickStaysWithinTheThresholdOfItsQualityAndADragEndsAsADrag)
{
    struct Case {
        int quality;
        float threshold;
    };
    // The quality setting reads 0 to 2 (a stored 5 reads as 2); every other value would give 30.
    const Case cases[] = {{0, 42.0f}, {1, 56.0f}, {2, 70.0f}, {5, 70.0f}};
    const glm::vec2 press(600.0f, 500.0f);
    LogCapture log;  // the stored 5 is named as out of range
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        Boot::GameConfigSettings::SetQuality(c.quality);
        MoveTo(press);
        EXPECT_EQ(Button(true, press), (std::vector<std::string>{"down"}));
        EXPECT_EQ(Button(false, press), (std::vector<std::string>{"click" + At(press)}));

        const glm::vec2 edge = press + glm::vec2(c.threshold, 0.0f);
        Button(true, press);
        EXPECT_EQ(MoveTo(edge), (std::vector<std::string>{"move" + At(edge)}));
        EXPECT_FALSE(mouse->hasDrag);
        EXPECT_EQ(Button(false, edge), (std::vector<std::string>{"click" + At(edge)})) << "exactly the threshold";

        const glm::vec2 beyond = edge + glm::vec2(1.0f, 0.0f);
        EXPECT_EQ(Button(true, press), (std::vector<std::string>{"down", "move" + At(press)}));
        MoveTo(beyond);
        EXPECT_TRUE(mouse->hasDrag);
        MoveTo(press);
        EXPECT_EQ(Button(false, press), (std::vector<std::string>{"drag end"})) << "back at the press point";
        heard.clear();
        Brasswick::Input::InputProvider::TriggerInputAction(RAW::LEFT_CLICK_UP, false);
        EXPECT_EQ(heard, (std::vector<std::string>{"drag end"})) << "a second release without a press";
        EXPECT_TRUE(mouse->hasDrag) << "only a press clears the drag";
    }
}

// What is tested: the press reads the device's position, not the axes it raises after.
// Actions: the pointer jumps and presses in one frame; then moves away by a wide step unpressed.
// Expected: the press point is the new position; the move without a press still marks a drag,
// measured from that press point.
TEST_F(InputInterpreterMouseTest, APressTakesTheDevicesPositionAndEveryMoveMeasuresFromIt)
{
    MoveTo({10.0f, 10.0f});
    heard.clear();
    Frame({DeviceEvent::MouseMoveTo({800.0f, 400.0f}), DeviceEvent::MouseButton(0, true, {800.0f, 400.0f})});
    EXPECT_EQ(mouse->cursorScreenPosClick, glm::vec2(800.0f, 400.0f));
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "move(800,400)"}));
    Button(false, {800.0f, 400.0f});
    EXPECT_FALSE(mouse->hasDrag);
    MoveTo({1000.0f, 400.0f});
    EXPECT_TRUE(mouse->hasDrag);
    EXPECT_EQ(mouse->GetCursorPosition(), glm::vec2(1000.0f, 400.0f));
}

// What is tested: only a real move raises the cursor event; the replay raises it anyway.
// Actions: move, stay a frame, replay; stay with the replay after a context change.
// Expected: one move, nothing for the still frame, one replayed move at the same position.
TEST_F(InputInterpreterMouseTest, AStillPointerRaisesNothingButTheReplayRaisesItsPosition)
{
    EXPECT_EQ(MoveTo({300.0f, 700.0f}), (std::vector<std::string>{"move(300,700)"}));
    heard.clear();
    Frames(2);
    EXPECT_TRUE(heard.empty());
    mouse->TriggerOnCursorMoving();
    EXPECT_EQ(heard, (std::vector<std::string>{"move(300,700)"}));
}

// What is tested: the pinch cool-down, as it stands when the program starts.
// Actions: with the cool-down at 0.1, press and release in place; then at 0 again.
// Expected: nothing from the buttons while it is above 0 (moves still count); a click after.
TEST_F(InputInterpreterMouseTest, WhileTheZoomCooldownRunsPressesAndReleasesRaiseNothing)
{
    InputInterpreterMouse::endZoomCooldown = 0.1f;
    MoveTo({400.0f, 400.0f});
    EXPECT_TRUE(Button(true, {400.0f, 400.0f}).empty());
    EXPECT_EQ(MoveTo({900.0f, 400.0f}), (std::vector<std::string>{"move(900,400)"}));
    EXPECT_TRUE(Button(false, {900.0f, 400.0f}).empty());
    InputInterpreterMouse::endZoomCooldown = 0.0f;
    Button(true, {900.0f, 400.0f});
    EXPECT_EQ(Button(false, {900.0f, 400.0f}), (std::vector<std::string>{"click(900,400)"}));
}

// What is tested: pointer input over the UI reaches neither the mouse nor the screen border, in
// every mission context that holds them.
// Actions: with a listener on each context's mouse and the camera's border, move onto the
// panel in the bottom-left corner (inside the border's band), press and release there; then
// the same just off the panel.
// Expected: nothing over the panel; off it, the mouse and the bottom-left edges speak again.
TEST_F(InputInterpreterMouseTest, PointerInputOverTheUiReachesNoPointerInterpreter)
{
    std::vector<std::string> all;
    const auto listen = [&](InputInterpreterMouse* other, const std::string& name) {
        other->OnCursorMoving.Add([&all, name](glm::vec2) { all.push_back(name + " move"); });
        other->OnLeftClickDownOnScreen.Add([&all, name] { all.push_back(name + " down"); });
        other->OnLeftClickUpAsButton.Add([&all, name](glm::vec2) { all.push_back(name + " click"); });
    };
    listen(mouse, "unit");
    auto* border = Of<InputContextControlCamera, InputInterpreterScreenBorder>();
    border->OnLeft.Add([&all] { all.push_back("left"); });
    border->OnBottom.Add([&all] { all.push_back("bottom"); });

    const glm::vec2 onPanel(15.0f, 15.0f);
    Frame({DeviceEvent::MouseMoveTo(onPanel)});
    Frame({DeviceEvent::MouseButton(0, true, onPanel)});
    Frame({DeviceEvent::MouseButton(0, false, onPanel)});
    EXPECT_TRUE(all.empty());

    for (auto* context : std::vector<Brasswick::Input::InputContext*>{
             InputManager::Get<InputContextControlCamera>(), InputManager::Get<InputContextControlUnit>()}) {
        if (context->Has<InputInterpreterMouse>()) {
            EXPECT_FALSE(context->Get<InputInterpreterMouse>()->IsCheckUnderUi());
        }
    }
    InputManager::SetContext<InputContextControlSkill>(0);
    listen(Of<InputContextControlSkill, InputInterpreterMouse>(), "skill");
    Frame({DeviceEvent::MouseMoveTo(onPanel + glm::vec2(1.0f, 0.0f))});
    EXPECT_TRUE(all.empty()) << "nor the skill context's";

    const glm::vec2 offPanel(15.0f, 205.0f);
    Frame({DeviceEvent::MouseMoveTo(offPanel)});
    EXPECT_EQ(all, (std::vector<std::string>{"left", "skill move"})) << "the camera context was enabled first";
}

// The camera context's screen border, each edge event written down by name.
class InputInterpreterScreenBorderTest : public MissionInputTest {
protected:
    InputInterpreterScreenBorderTest()
    {
        border = Of<InputContextControlCamera, InputInterpreterScreenBorder>();
        border->OnLeft.Add([this] { heard.push_back("left"); });
        border->OnRight.Add([this] { heard.push_back("right"); });
        border->OnTop.Add([this] { heard.push_back("top"); });
        border->OnBottom.Add([this] { heard.push_back("bottom"); });
    }
    std::vector<std::string> At(glm::vec2 p)
    {
        heard.clear();
        Brasswick::Input::InputProvider::TriggerInputRange(RAW::MOUSE_POSITION_X, p.x, false);
        Brasswick::Input::InputProvider::TriggerInputRange(RAW::MOUSE_POSITION_Y, p.y, false);
        return heard;
    }

    InputInterpreterScreenBorder* border = nullptr;
};

// What is tested: the edge bands of a 1920 x 1080 screen with a margin of 20, y up.
// Actions: one pointer position per case, x before y as the provider sends them.
// Expected: the listed edges in the order bottom, top, left, right; positions off the screen
// count as its edge.
TEST_F(InputInterpreterScreenBorderTest, EachEdgeSpeaksWithinItsMarginInItsOrder)
{
    EXPECT_EQ(border->margin, 20);
    struct Case {
        glm::vec2 position;
        std::vector<std::string> edges;
    };
    const Case cases[] = {
        {{20.0f, 500.0f}, {"left"}},
        {{21.0f, 500.0f}, {}},
        {{1899.0f, 500.0f}, {}},
        {{1900.0f, 500.0f}, {"right"}},
        {{960.0f, 20.0f}, {"bottom"}},
        {{960.0f, 21.0f}, {}},
        {{960.0f, 1060.0f}, {"top"}},
        {{0.0f, 0.0f}, {"bottom", "left"}},
        {{1920.0f, 1080.0f}, {"top", "right"}},
        {{-50.0f, 500.0f}, {"left"}},
        {{2500.0f, -30.0f}, {"bottom", "right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.x);
        SCOPED_TRACE(c.position.y);
        EXPECT_EQ(At(c.position), c.edges);
    }
    EXPECT_EQ(InputInterpreterScreenBorder::cursorScreenPos, glm::vec2(1920.0f, 0.0f)) << "kept clamped";
}

// What is tested: the band is reported every frame the pointer stays in it, not on entry only;
// a new margin applies at once; a reset puts the position back to the corner.
// Actions: park the device's pointer at x = 10 for three frames; widen the margin to 100 and
// stand at x = 90; reset.
// Expected: "left" in each frame; then "left" for x = 90; the position (0, 0) after the reset.
TEST_F(InputInterpreterScreenBorderTest, APointerInTheBandSpeaksEveryFrameAndTheMarginChains)
{
    heard.clear();
    Frame({DeviceEvent::MouseMoveTo({10.0f, 500.0f})});
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "left", "left"}));
    EXPECT_EQ(border->SetMargin(100), border);
    EXPECT_EQ(At({90.0f, 500.0f}), (std::vector<std::string>{"left"}));
    border->Reset();
    EXPECT_EQ(InputInterpreterScreenBorder::cursorScreenPos, glm::vec2(0.0f));
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
