// The camera context's drag of the pointer, frame by frame on the mission's input road. The
// provider raises the buttons before the pointer's axes, so a move is seen by the drag one
// frame after it happens.

#include "ui/input/MissionInputFixture.h"

#include "framework/input/InputProvider.h"
#include "ui/input/InputInterpreterCameraDragAndDrop.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using RAW = Brasswick::Input::InputEnum::RAW;

std::string At(glm::vec2 p)
{
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

class CameraDragTest : public MissionInputTest {
protected:
    CameraDragTest()
    {
        drag = Of<InputContextControlCamera, InputInterpreterCameraDragAndDrop>();
        drag->OnDragStarted.Add([this] { heard.push_back("start"); });
        drag->OnDragging.Add([this](glm::vec2 current, glm::vec2 previous) {
            heard.push_back("drag " + At(current) + " from " + At(previous));
        });
        drag->OnDragEnded.Add([this] { heard.push_back("end"); });
    }

    enum class Do { Nothing, Move, Press, Release };
    struct Step {
        Do act;
        glm::vec2 at;
        std::vector<std::string> heard;
    };
    // Each step is one frame; what it raised is compared with what it should.
    void Play(const std::vector<Step>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            const Step& step = steps[i];
            heard.clear();
            switch (step.act) {
            case Do::Nothing: Frame(); break;
            case Do::Move: Frame({DeviceEvent::MouseMoveTo(step.at)}); break;
            case Do::Press: Frame({DeviceEvent::MouseButton(0, true, step.at)}); break;
            case Do::Release: Frame({DeviceEvent::MouseButton(0, false, step.at)}); break;
            }
            EXPECT_EQ(heard, step.heard);
        }
    }

    InputInterpreterCameraDragAndDrop* drag = nullptr;
};

// What is tested: the drag threshold of each quality, reached exactly and missed by a pixel.
// Actions: per quality, press, move one pixel short of the threshold, wait, release; press
// again, move exactly the threshold, wait, release.
// Expected: the short press ends with OnDragEnded only; the exact one starts the drag a frame
// after the move, its first step carrying one position twice.
TEST_F(CameraDragTest, TheDragStartsAtExactlyTheThresholdAndNotAPixelBefore)
{
    struct Case {
        int quality;
        float threshold;
    };
    const Case cases[] = {{0, 42.0f}, {1, 56.0f}, {2, 70.0f}};
    const glm::vec2 press(600.0f, 500.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        Boot::GameConfigSettings::SetQuality(c.quality);
        const glm::vec2 shortOf = press + glm::vec2(0.0f, c.threshold - 1.0f);
        const glm::vec2 exact = press + glm::vec2(0.0f, c.threshold);
        Play({
            {Do::Move, press, {}},
            {Do::Press, press, {}},
            {Do::Move, shortOf, {}},
            {Do::Nothing, {}, {}},
            {Do::Release, shortOf, {"end"}},
            {Do::Press, press, {}},
            {Do::Move, exact, {}},
            {Do::Nothing, {}, {"start", "drag " + At(exact) + " from " + At(exact)}},
            {Do::Release, exact, {"end"}},
        });
    }
}

// What is tested: the steps of one drag and the releases.
// Actions: press, move past the threshold, hold still two frames, move on, release; then a
// release without a press, and a plain click.
// Expected: a zero first step, nothing while still, then the step from the last reported
// position; OnDragEnded on every release, the stray one and the click's too.
TEST_F(CameraDragTest, StepsGoFromTheLastReportedPositionAndEveryReleaseEndsTheDrag)
{
    const glm::vec2 press(600.0f, 500.0f), a(700.0f, 500.0f), b(700.0f, 560.0f), c(650.0f, 600.0f);
    Play({
        {Do::Move, press, {}},
        {Do::Press, press, {}},
        {Do::Move, a, {}},
        {Do::Nothing, {}, {"start", "drag " + At(a) + " from " + At(a)}},
        {Do::Nothing, {}, {}},
        {Do::Nothing, {}, {}},
        {Do::Move, b, {}},
        {Do::Move, c, {"drag " + At(b) + " from " + At(a)}},
        {Do::Nothing, {}, {"drag " + At(c) + " from " + At(b)}},
        {Do::Release, c, {"end"}},
        {Do::Nothing, {}, {}},
        {Do::Press, press, {}},
        {Do::Release, press, {"end"}},
    });
    heard.clear();
    Brasswick::Input::InputProvider::TriggerInputAction(RAW::LEFT_CLICK_UP, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"end"})) << "a release without a press";
}

// What is tested: enabling the camera context again drops a drag in progress.
// Actions: press and drag; make the camera context current again; keep holding and moving;
// release.
// Expected: the shared state is back to idle (pointer at the origin), the held moves raise
// nothing until the release, which still ends the drag.
TEST_F(CameraDragTest, EnablingTheCameraContextAgainResetsTheDrag)
{
    const glm::vec2 press(600.0f, 500.0f), a(700.0f, 500.0f);
    Play({
        {Do::Move, press, {}},
        {Do::Press, press, {}},
        {Do::Move, a, {}},
        {Do::Nothing, {}, {"start", "drag " + At(a) + " from " + At(a)}},
    });
    InputManager::SetContext<InputContextControlCamera>(1);
    EXPECT_FALSE(InputInterpreterCameraDragAndDrop::isEnabled);
    EXPECT_FALSE(InputInterpreterCameraDragAndDrop::isStarted);
    EXPECT_FALSE(InputInterpreterCameraDragAndDrop::isDragging);
    EXPECT_FALSE(InputInterpreterCameraDragAndDrop::startScreenPosition.has_value());
    EXPECT_FALSE(InputInterpreterCameraDragAndDrop::lastCursorScreenPosition.has_value());
    EXPECT_EQ(InputInterpreterCameraDragAndDrop::cursorScreenPos, glm::vec2(0.0f));
    Play({
        {Do::Move, press, {}},
        {Do::Move, a, {}},
        {Do::Nothing, {}, {}},
        {Do::Release, a, {"end"}},
    });
}

// What is tested: the drag under the gamepad, and over the UI.
// Actions: under GAMEPAD, press, move far, release; then with the mouse, a press on the
// bottom-left UI panel dragged off it.
// Expected: nothing at all with the gamepad (no pointer codes); over the UI the drag works.
TEST_F(CameraDragTest, NoDragUnderTheGamepadWhileOverTheUiItDrags)
{
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    const glm::vec2 press(600.0f, 500.0f), far(900.0f, 800.0f);
    Play({
        {Do::Move, press, {}},
        {Do::Press, press, {}},
        {Do::Move, far, {}},
        {Do::Nothing, {}, {}},
        {Do::Release, far, {}},
    });
    ControllerManager::SetOverrideControllerType(Type::MOUSE);
    const glm::vec2 onPanel(15.0f, 15.0f), off(15.0f, 300.0f);
    Play({
        {Do::Move, onPanel, {}},
        {Do::Press, onPanel, {}},
        {Do::Move, off, {}},
        {Do::Nothing, {}, {"start", "drag " + At(off) + " from " + At(off)}},
        {Do::Release, off, {"end"}},
    });
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
