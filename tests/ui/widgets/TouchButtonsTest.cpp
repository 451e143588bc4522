#include "ui/widgets/WidgetsFixture.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIBtnTouchCamera.h"
#include "ui/mission/UIMouseInfo.h"
#include "timelines/StepUIBtnTouchCancelHide.h"
#include "timelines/StepUIBtnTouchCancelShow.h"
#include "timelines/StepUIBtnTouchUseHide.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIMouseInfoHide.h"
#include "platform/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace WidgetTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cindral::Dungeon::UI::UIBtnMenu;
using Cindral::Dungeon::UI::UIBtnTouch;
using Cindral::Dungeon::UI::UIBtnTouchCamera;

class TouchButtonsTest : public WidgetsTest {
protected:
    UIBtnTouch* Buttons() { return UIManager::GetUI<UIBtnTouch>(); }
    bool Shown(std::string_view button) { return Widget("TouchButtons/" + std::string(button))->ActiveSelf(); }

    // A left click at the centre of the object's screen rectangle, played in the next frame.
    void ClickOn(std::string_view path)
    {
        Engine::GameObject* object = Object(path);
        ASSERT_NE(object, nullptr);
        const auto* rect = object->GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        const Engine::UIRect screen = rect->ScreenRect();
        Script().Click(Next(), 0, screen.Min() + screen.Size() * 0.5f);
        Frames(2);
    }
};

// The registry starts every touch widget hidden.
TEST_F(TouchButtonsTest, EveryTouchWidgetStartsHidden)
{
    ASSERT_NE(Buttons(), nullptr);
    EXPECT_FALSE(Shown("BtnCancel"));
    EXPECT_FALSE(Shown("BtnValidate"));
    EXPECT_FALSE(Shown("BtnUse"));
    EXPECT_FALSE(Widget("TouchCamera")->ActiveSelf());
    EXPECT_FALSE(Object("Screens/Meta/BtnMenu")->ActiveSelf());
    EXPECT_FALSE(Buttons()->IsValidateShown());
}

// A hide waits one frame; a show in the same frame cancels it, for cancel and validate alike;
// the use button hides at once.
TEST_F(TouchButtonsTest, AHideWaitsOneFrameAndAShowInThatFrameKeepsTheButton)
{
    struct Case {
        const char* button;
        void (UIBtnTouch::*show)();
        void (UIBtnTouch::*hide)();
    };
    const Case cases[] = {
        {"BtnCancel", &UIBtnTouch::ShowBtnCancel, &UIBtnTouch::HideBtnCancel},
        {"BtnValidate", &UIBtnTouch::ShowBtnValidate, &UIBtnTouch::HideBtnValidate},
    };
    UIBtnTouch& buttons = *Buttons();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        (buttons.*c.show)();
        EXPECT_TRUE(Shown(c.button));

        (buttons.*c.hide)();
        (buttons.*c.show)();
        Frames(3);
        EXPECT_TRUE(Shown(c.button)) << "hide then show in one frame leaves it up";

        (buttons.*c.hide)();
        EXPECT_TRUE(Shown(c.button)) << "not at once";
        Frames(1);
        EXPECT_FALSE(Shown(c.button)) << "on the next frame";

        // The finished hide's handle is kept: stopping it again by a show does nothing.
        (buttons.*c.show)();
        Frames(2);
        EXPECT_TRUE(Shown(c.button));
    }
    EXPECT_TRUE(buttons.IsValidateShown());

    buttons.ShowBtnUse(nullptr, true);
    EXPECT_TRUE(Shown("BtnUse"));
    buttons.HideBtnUse();
    EXPECT_FALSE(Shown("BtnUse")) << "the use button hides at once";
}

// Each click becomes its bus event: cancel and validate with their one-shot sounds, use with
// the skill and flag of the last ShowBtnUse and no sound, the camera a quarter turn each way,
// the menu its event only.
TEST_F(TouchButtonsTest, EachClickRaisesItsBusEventWithItsSound)
{
    auto first = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(std::make_shared<Cindral::Dungeon::Data::Skill>(), false);
    auto last = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(std::make_shared<Cindral::Dungeon::Data::Skill>(), false);
    UIBtnTouch& buttons = *Buttons();
    buttons.ShowBtnCancel();
    buttons.ShowBtnValidate();
    buttons.ShowBtnUse(first.get(), false);
    buttons.ShowBtnUse(last.get(), true);
    UIManager::GetUI<UIBtnTouchCamera>()->Show();
    UIManager::GetUI<UIBtnMenu>()->Show();
    Frames(1);

    struct Case {
        const char* path;
        const char* heard;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"Widgets/TouchButtons/BtnCancel", "OnBtnCancel", {UIBtnTouch::kSoundCancel}},
        {"Widgets/TouchButtons/BtnValidate", "OnBtnValidate", {UIBtnTouch::kSoundValidate}},
        {"Widgets/TouchButtons/BtnUse", "OnBtnSkillExecuteClicked", {}},
        {"Widgets/TouchCamera/BtnPrevious", "OnBtnRotateCameraClicked -90", {}},
        {"Widgets/TouchCamera/BtnNext", "OnBtnRotateCameraClicked 90", {}},
        {"Screens/Meta/BtnMenu", "OnBtnMenuClicked", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        BusListener bus;
        Recorder().Clear();
        ClickOn(c.path);
        EXPECT_THAT(bus.heard, ElementsAre(c.heard));
        EXPECT_EQ(OneShots(), c.sounds);
        if (std::string_view(c.heard) == "OnBtnSkillExecuteClicked") {
            EXPECT_EQ(bus.skill, last.get());
            EXPECT_TRUE(bus.flag);
        }
    }
}

// With sounds switched off the clicks still raise their events, silently.
TEST_F(TouchButtonsTest, SoundsOffLeaveTheEventsAndDropTheSounds)
{
    Cindral::Scene::FmodExtensions::disable = true;
    BusListener bus;
    Recorder().Clear();
    Buttons()->BtnCancel();
    Buttons()->BtnValidate();
    EXPECT_THAT(bus.heard, ElementsAre("OnBtnCancel", "OnBtnValidate"));
    EXPECT_THAT(OneShots(), IsEmpty());
}

// The touch steps drive the registered widgets when they play.
TEST_F(TouchButtonsTest, TheStepsDriveTheRegisteredWidgets)
{
    namespace Timelines = Cindral::Dungeon::Timelines;
    auto play = [](std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::Step> step) { step->Execute(0.0f); };
    play(std::make_shared<Timelines::StepUIBtnTouchCancelShow>());
    play(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
    EXPECT_TRUE(Shown("BtnCancel"));
    EXPECT_TRUE(Shown("BtnValidate"));
    Buttons()->ShowBtnUse(nullptr, false);
    play(std::make_shared<Timelines::StepUIBtnTouchUseHide>());
    EXPECT_FALSE(Shown("BtnUse"));
    play(std::make_shared<Timelines::StepUIBtnTouchCancelHide>());
    play(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    EXPECT_TRUE(Shown("BtnCancel")) << "the widget's own one-frame wait";
    Frames(1);
    EXPECT_FALSE(Shown("BtnCancel"));
    EXPECT_FALSE(Shown("BtnValidate"));

    auto* tooltip = UIManager::GetUI<Cindral::Dungeon::UI::UIMouseInfo>();
    tooltip->AddLine("Row", {1.0f, 1.0f, 1.0f, 1.0f});
    tooltip->Show();
    ASSERT_TRUE(Widget("MouseInfo")->ActiveSelf());
    play(std::make_shared<Timelines::StepUIMouseInfoHide>());
    EXPECT_FALSE(Widget("MouseInfo")->ActiveSelf());
    EXPECT_TRUE(tooltip->Lines().empty());
}

// A touch widget without one of its buttons warns, naming the field, and leaves the rest.
TEST_F(TouchButtonsTest, AMissingButtonIsWarnedByName)
{
    Engine::GameObject* copy = app.Scenes().Instantiate("UI/TestTouchButtonsBroken", Object("Widgets"));
    ASSERT_NE(copy, nullptr);
    auto* broken = copy->GetComponent<UIBtnTouch>();
    ClearProblems();
    broken->ShowBtnCancel();
    EXPECT_THAT(Problems(), IsEmpty());
    broken->ShowBtnValidate();
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_NE(Problems()[0].find("btnValidate"), std::string::npos) << Problems()[0];
    EXPECT_TRUE(copy->FindChild("BtnCancel")->ActiveSelf());
    EXPECT_FALSE(broken->IsValidateShown());
}

} // namespace
} // namespace WidgetTests
