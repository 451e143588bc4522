#include "MissionUIFixture.h"

#include "platform/tweens/Easing.h"
#include "platform/ui/RectTransform.h"
#include "timelines/StepUIControlHide.h"
#include "timelines/StepUIControlShow.h"
#include "timelines/StepUIExploControlShow.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIExploControl.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>

namespace MissionUITests {
namespace {

using Cindral::Dungeon::UI::UIBattleDeploy;
using Cindral::Dungeon::UI::UIBtnDelay;
using Cindral::Dungeon::UI::UIBtnEndTurn;
using Cindral::Dungeon::UI::UIControl;
using Cindral::Dungeon::UI::UIExploControl;
using Cindral::Dungeon::UI::UIStateButton;
using ButtonState = UIStateButton::STATE;

// The shipped bars of the mission interface ("Screens/Control", "Screens/ExploControl").
class ControlBarsTest : public MissionUITest {
protected:
    UIControl& Bar() { return *UIManager::GetUI<UIControl>(); }
    UIExploControl& Explo() { return *UIManager::GetUI<UIExploControl>(); }
    glm::vec2 Position(std::string_view path)
    {
        return Object(path)->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }
    glm::vec2 BarAt() { return Position("Screens/Control"); }
    glm::vec2 ExploAt() { return Position("Screens/ExploControl"); }
    bool Shown(std::string_view path) { return Object("Screens/Control/" + std::string(path))->ActiveSelf(); }
    // Long enough for any slide of the bars to end.
    void Settle() { Seconds(1.0f); }
    UIStateButton& StateButton(std::string_view path)
    {
        return *Object("Screens/Control/ContainerEnd/" + std::string(path))->GetComponent<UIStateButton>();
    }
};

// What is tested: every position and part of the battle bar, on each device.
// Actions: per device, show the full bar, hide it (switching device right after), show only the
// skills, show the deployment, show again while lifted, hide the deployment.
// Expected: up at 0 with the turn and canticle parts and the switched-on turn buttons; down at
// the hiding device's depth; skills with the fillers; lifted by the device's height, kept
// lifted by both shows; back to 0 at once.
TEST_F(ControlBarsTest, TheBattleBarSlidesAndLiftsByDevice)
{
    ASSERT_NE(UIManager::GetUI<UIControl>(), nullptr);
    struct Case {
        ControllerType device;
        ControllerType switchedTo;
        float hidden;
        float lifted;
    };
    const Case cases[] = {
        {ControllerType::TOUCH, ControllerType::MOUSE, -160.0f, 165.0f},
        {ControllerType::MOUSE, ControllerType::TOUCH, -108.0f, 126.0f},
        {ControllerType::GAMEPAD, ControllerType::TOUCH, -108.0f, 126.0f},
    };
    Settle();
    EXPECT_EQ(BarAt(), glm::vec2(0.0f, -160.0f)) << "registered screens start hidden (the boot's touch)";
    EXPECT_FALSE(Shown("ContainerEnd/BtnDelay")) << "the turn buttons start hidden";
    EXPECT_FALSE(Shown("ContainerEnd/BtnEndTurn"));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        ControllerManager::SetOverrideControllerType(c.device);
        StateButton("BtnDelay").Disable();
        StateButton("BtnEndTurn").Disable();
        Object("Screens/Control/ContainerCanticles/CanticleOpen")->SetActive(false);

        Bar().Show();
        Settle();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, 0.0f));
        EXPECT_TRUE(Shown("ContainerEnd"));
        EXPECT_TRUE(Shown("ContainerCanticles"));
        EXPECT_FALSE(Shown("ImgReplacementLeft"));
        EXPECT_FALSE(Shown("ImgReplacementRight"));
        EXPECT_TRUE(Shown("ContainerEnd/BtnDelay"));
        EXPECT_TRUE(Shown("ContainerEnd/BtnEndTurn"));
        EXPECT_TRUE(Shown("ContainerCanticles/CanticleOpen"));
        EXPECT_EQ(StateButton("BtnDelay").GetState(), ButtonState::NORMAL);
        EXPECT_EQ(StateButton("BtnEndTurn").GetState(), ButtonState::NORMAL);

        Bar().Disable();
        EXPECT_EQ(StateButton("BtnDelay").GetState(), ButtonState::DISABLE);
        EXPECT_EQ(StateButton("BtnEndTurn").GetState(), ButtonState::DISABLE);

        Bar().Hide();
        ControllerManager::SetOverrideControllerType(c.switchedTo);
        Settle();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, c.hidden)) << "the device is read when hiding";
        EXPECT_TRUE(Object("Screens/Control")->ActiveSelf()) << "the bar stays active";
        ControllerManager::SetOverrideControllerType(c.device);

        Bar().ShowSkills();
        Settle();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, 0.0f));
        EXPECT_FALSE(Shown("ContainerEnd"));
        EXPECT_FALSE(Shown("ContainerCanticles"));
        EXPECT_TRUE(Shown("ImgReplacementLeft"));
        EXPECT_TRUE(Shown("ImgReplacementRight"));

        Bar().ShowDeployment(true);
        Settle();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, c.lifted));
        EXPECT_TRUE(Bar().isDeploymentDisplayed);
        ASSERT_NE(UIManager::GetUI<UIBattleDeploy>(), nullptr);
        EXPECT_TRUE(Shown("BattleDeploy"));
        EXPECT_TRUE(UIManager::GetUI<UIBattleDeploy>()->IsForPreview());
        Bar().ShowSkills();
        Settle();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, c.lifted)) << "kept lifted";
        Bar().Show();
        Settle();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, c.lifted)) << "kept lifted";
        EXPECT_TRUE(Shown("ContainerEnd"));

        Bar().HideDeployment();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, 0.0f)) << "at once";
        EXPECT_FALSE(Shown("BattleDeploy"));
        Settle();
        EXPECT_EQ(BarAt(), glm::vec2(0.0f, 0.0f)) << "no slide left running";
        Bar().Hide();
        Settle();
    }
}

// What is tested: a slide's timing and curve. Actions: bring the bar up, then hide it on touch
// (160 units) and read it every frame. Expected: it follows an in-out sine over 160/450 s and
// sits at -160 from then on; a new slide started midway takes over from where the bar is.
TEST_F(ControlBarsTest, ASlideRunsAtFourHundredFiftyUnitsASecondInOutSine)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    Bar().Show();
    Settle();
    ControllerManager::SetOverrideControllerType(ControllerType::TOUCH);
    Bar().Hide();
    const float duration = 160.0f / 450.0f;
    const float step = 1.0f / 30.0f;
    for (int frame = 1; frame * step < duration + 3 * step; ++frame) {
        Frames(1);
        const float t = std::min(1.0f, frame * step / duration);
        const float expected = -160.0f * Engine::Easing::Evaluate(Engine::Ease::InOutSine, t);
        EXPECT_NEAR(BarAt().y, expected, 0.5f) << "frame " << frame;
    }
    EXPECT_EQ(BarAt().y, -160.0f);

    // Killed first: a show midway starts from the current height.
    Bar().Show();
    Frames(3);
    const float midway = BarAt().y;
    Bar().Hide();
    Frames(1);
    EXPECT_LT(BarAt().y, midway) << "the hide took over";
    Settle();
    EXPECT_EQ(BarAt().y, -160.0f);
}

// What is tested: the exploration bar and its timed show.
// Actions: show, hide, then ShowSequence(3) with another show 1.5 s in; then a timed show
// whose bar is destroyed before the time is up.
// Expected: 0 and -128; still up just before 3 s, down after; the destroyed bar's delayed hide
// does nothing.
TEST_F(ControlBarsTest, TheExplorationBarHidesThreeSecondsAfterItsSequenceStarts)
{
    ASSERT_NE(UIManager::GetUI<UIExploControl>(), nullptr);
    Settle();
    EXPECT_EQ(ExploAt(), glm::vec2(0.0f, -128.0f)) << "registered screens start hidden";
    Explo().Show();
    Settle();
    EXPECT_EQ(ExploAt(), glm::vec2(0.0f, 0.0f));
    Explo().Hide();
    Settle();
    EXPECT_EQ(ExploAt(), glm::vec2(0.0f, -128.0f));

    Explo().ShowSequence(3.0f);
    Seconds(1.5f);
    Explo().Show();
    Seconds(1.4f);
    EXPECT_EQ(ExploAt(), glm::vec2(0.0f, 0.0f)) << "not yet";
    Seconds(0.2f);
    EXPECT_LT(ExploAt().y, 0.0f) << "hiding, though shown again meanwhile";
    Settle();
    EXPECT_EQ(ExploAt(), glm::vec2(0.0f, -128.0f));

    Explo().ShowSequence(1.0f);
    Engine::GameObject::DestroyImmediate(Object("Screens/ExploControl"));
    Seconds(1.5f);
    EXPECT_EQ(UIManager::GetUI<UIExploControl>(), nullptr);
}

// What is tested: the bar steps. Actions: play the control and exploration show steps, then
// the control hide step. Expected: each shows or hides its bar.
TEST_F(ControlBarsTest, TheBarStepsShowOrHideTheirBar)
{
    namespace Timelines = Cindral::Dungeon::Timelines;
    Settle();
    ASSERT_NE(BarAt(), glm::vec2(0.0f, 0.0f)) << "the bar starts out of view";
    ASSERT_NE(ExploAt(), glm::vec2(0.0f, 0.0f)) << "the exploration bar starts out of view";
    std::make_shared<Timelines::StepUIControlShow>()->Execute(0.0f);
    std::make_shared<Timelines::StepUIExploControlShow>()->Execute(0.0f);
    Settle();
    EXPECT_EQ(BarAt(), glm::vec2(0.0f, 0.0f));
    EXPECT_TRUE(Shown("ContainerEnd/BtnDelay"));
    EXPECT_EQ(ExploAt(), glm::vec2(0.0f, 0.0f));

    std::make_shared<Timelines::StepUIControlHide>()->Execute(0.0f);
    Settle();
    EXPECT_EQ(BarAt(), glm::vec2(0.0f, -160.0f)) << "hidden as the boot's touch hides it";
    EXPECT_EQ(ExploAt(), glm::vec2(0.0f, 0.0f)) << "the exploration bar stays";
}

} // namespace
} // namespace MissionUITests
