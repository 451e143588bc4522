#include "ui/widgets/WidgetsFixture.h"

#include "blackbox/StandInCalls.h"
#include "platform/input/DeviceEvent.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "timelines/StepUIBtnTurnEndDisable.h"
#include "timelines/StepUIBtnTurnEndHoldStart.h"
#include "timelines/StepUIBtnTurnEndHoldStop.h"
#include "timelines/StepUIBtnTurnEndTurnShow.h"
#include "timelines/StepUIBtnTurnEndTurnStartNoMoreAction.h"
#include "timelines/StepUIBtnTurnEndTurnStopNoMoreAction.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/battle/UIBtnLumivell.h"
#include "ui/battle/UIBtnReinforcement.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIControl.h"

#include <gmock/gmock.h>

#include <memory>

namespace WidgetTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cindral::Dungeon::UI::HUDTextInfo;
using Cindral::Dungeon::UI::UIBtnDelay;
using Cindral::Dungeon::UI::UIBtnEndTurn;
using Cindral::Dungeon::UI::UIBtnLumivell;
using Cindral::Dungeon::UI::UIBtnReinforcement;
using Cindral::Dungeon::UI::UIControl;
using Cindral::Dungeon::UI::UIStateButton;
using Cindral::Dungeon::UI::ControllerManager;
using ControllerType = ControllerManager::CONTROLLER_TYPE;
using ButtonState = UIStateButton::STATE;
namespace Timelines = Cindral::Dungeon::Timelines;

// The turn buttons' bus events, in the order heard.
class TurnBusListener {
public:
    std::vector<std::string> heard;

    TurnBusListener()
    {
        InputEvents::OnBtnDelayTurnClicked.Listen({this, &TurnBusListener::Delay});
        InputEvents::OnBtnEndTurnClicked.Listen({this, &TurnBusListener::EndTurn});
        InputEvents::OnDispatchLumivellClickDown.Listen({this, &TurnBusListener::Down});
        InputEvents::OnDispatchLumivellClickUp.Listen({this, &TurnBusListener::Up});
        InputEvents::OnBtnReinforcementClicked.Listen({this, &TurnBusListener::Reinforcement});
    }
    ~TurnBusListener()
    {
        InputEvents::OnBtnDelayTurnClicked.Unlisten({this, &TurnBusListener::Delay});
        InputEvents::OnBtnEndTurnClicked.Unlisten({this, &TurnBusListener::EndTurn});
        InputEvents::OnDispatchLumivellClickDown.Unlisten({this, &TurnBusListener::Down});
        InputEvents::OnDispatchLumivellClickUp.Unlisten({this, &TurnBusListener::Up});
        InputEvents::OnBtnReinforcementClicked.Unlisten({this, &TurnBusListener::Reinforcement});
    }
    TurnBusListener(const TurnBusListener&) = delete;
    TurnBusListener& operator=(const TurnBusListener&) = delete;

private:
    void Delay() { heard.emplace_back("OnBtnDelayTurnClicked"); }
    void EndTurn() { heard.emplace_back("OnBtnEndTurnClicked"); }
    void Down() { heard.emplace_back("OnDispatchLumivellClickDown"); }
    void Up() { heard.emplace_back("OnDispatchLumivellClickUp"); }
    void Reinforcement() { heard.emplace_back("OnBtnReinforcementClicked"); }
};

// The shipped control bar, brought up with its full set of buttons.
class TurnButtonsTest : public WidgetsTest {
protected:
    static constexpr const char* kEnd = "Screens/Control/ContainerEnd/";

    TurnButtonsTest()
    {
        // Up and still: the bar slides in from below.
        if (auto* bar = UIManager::GetUI<UIControl>()) bar->Show();
        Seconds(1.0f);
        Recorder().Clear();
    }

    UIBtnDelay& Delay() { return *UIManager::GetUI<UIBtnDelay>(); }
    UIBtnEndTurn& EndTurn() { return *UIManager::GetUI<UIBtnEndTurn>(); }
    bool Shown(std::string_view path) { return Object(path)->ActiveSelf(); }
    bool DelayPart(std::string_view part) { return Shown(std::string(kEnd) + "BtnDelay/" + std::string(part)); }
    Engine::Image& DelayImage(std::string_view part)
    {
        return *Object(std::string(kEnd) + "BtnDelay/" + std::string(part))->GetComponent<Engine::Image>();
    }
    static bool LineShown(const HUDTextInfo* text)
    {
        const Engine::GameObject* line = text ? text->LineObject(HUDTextInfo::LINE_1) : nullptr;
        return line && line->ActiveSelf();
    }
    static std::string English(const char* term) { return Engine::LocalizationManager::Translate(term); }
    static void Play(std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::Step> step) { step->Execute(0.0f); }

    Engine::PointerEventData pointer;
    TurnBusListener bus;
};

// What is tested: the delay button's look for can-delay on each device.
// Actions: per case, set the device and play the end-turn show step with can-delay.
// Expected: the delay or end icon and text; the delay background and the separate end-turn
// button only with a mouse or a gamepad while delaying is possible, never on touch.
TEST_F(TurnButtonsTest, RefreshShowsTheSeparateEndTurnButtonOnlyOffTouchWhileDelayIsPossible)
{
    ASSERT_NE(UIManager::GetUI<UIBtnDelay>(), nullptr);
    struct Case {
        ControllerType device;
        bool canDelay;
        bool both;
    };
    const Case cases[] = {
        {ControllerType::MOUSE, true, true},    {ControllerType::MOUSE, false, false},
        {ControllerType::GAMEPAD, true, true},  {ControllerType::GAMEPAD, false, false},
        {ControllerType::TOUCH, true, false},   {ControllerType::TOUCH, false, false},
    };
    EXPECT_NE(English(UIBtnDelay::kTermDelay), English(UIBtnDelay::kTermEnd));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.device)) + (c.canDelay ? " can delay" : " cannot"));
        ControllerManager::SetOverrideControllerType(c.device);
        Play(std::make_shared<Timelines::StepUIBtnTurnEndTurnShow>(c.canDelay));
        EXPECT_EQ(Delay().IsDelay(), c.canDelay);
        EXPECT_EQ(DelayPart("IcoDelay"), c.canDelay);
        EXPECT_EQ(DelayPart("IcoEnd"), !c.canDelay);
        EXPECT_EQ(DelayPart("BgDelay"), c.both);
        EXPECT_EQ(DelayPart("BgEnd"), !c.both);
        EXPECT_EQ(Shown(std::string(kEnd) + "BtnEndTurn"), c.both);
        ASSERT_NE(Delay().TextInfo(), nullptr);
        EXPECT_EQ(Delay().TextInfo()->Text(HUDTextInfo::LINE_1),
                  English(c.canDelay ? UIBtnDelay::kTermDelay : UIBtnDelay::kTermEnd));
        EXPECT_FALSE(LineShown(Delay().TextInfo())) << "written, not shown";
    }
    EXPECT_THAT(Problems(), IsEmpty());
}

// What is tested: a press of either turn button in each state, and the steps that switch them.
// Actions: per button, press it enabled, then disabled by the disable step (end-turn) or the
// bar (delay); then the show step enables both again.
// Expected: the end-turn sound when enabled, the impossible one when DISABLE, and the button's
// event both ways.
TEST_F(TurnButtonsTest, APressPlaysTheSoundOfItsStateAndRaisesItsEventEitherWay)
{
    UIStateButton& delay = *Delay().Button();
    UIStateButton& endTurn = *EndTurn().Button();
    delay.TriggerPress();
    endTurn.TriggerPress();
    Play(std::make_shared<Timelines::StepUIBtnTurnEndDisable>());
    EXPECT_EQ(endTurn.GetState(), ButtonState::DISABLE);
    EXPECT_EQ(delay.GetState(), ButtonState::NORMAL) << "the step takes only the end-turn button";
    endTurn.TriggerPress();
    UIManager::GetUI<UIControl>()->Disable();
    delay.TriggerPress();
    EXPECT_THAT(bus.heard, ElementsAre("OnBtnDelayTurnClicked", "OnBtnEndTurnClicked", "OnBtnEndTurnClicked",
                                       "OnBtnDelayTurnClicked"));
    EXPECT_THAT(OneShots(), ElementsAre(UIBtnDelay::kSoundPressed, UIBtnDelay::kSoundPressed,
                                        UIBtnDelay::kSoundImpossible, UIBtnDelay::kSoundImpossible));

    Play(std::make_shared<Timelines::StepUIBtnTurnEndTurnShow>(true));
    EXPECT_EQ(delay.GetState(), ButtonState::NORMAL);
    EXPECT_EQ(endTurn.GetState(), ButtonState::NORMAL);
}

// What is tested: a real click on the end-turn button. Actions: hover, then click it with the
// mouse. Expected: its text on hover, gone after the click; one event and one sound.
TEST_F(TurnButtonsTest, AClickOnTheEndTurnButtonPressesItOnceAndHidesItsText)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    Delay().Refresh(true);
    Frames(1);
    const Engine::UIRect screen = Object(std::string(kEnd) + "BtnEndTurn")->GetComponent<Engine::RectTransform>()->ScreenRect();
    const glm::vec2 centre = screen.Min() + screen.Size() * 0.5f;
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo(centre));
    Frames(2);
    EXPECT_TRUE(LineShown(EndTurn().TextInfo()));
    EXPECT_EQ(EndTurn().TextInfo()->Text(HUDTextInfo::LINE_1), English(UIBtnEndTurn::kTermEnd));
    EXPECT_FALSE(LineShown(Delay().TextInfo())) << "the buttons sit side by side";
    Script().Click(Next(), 0, centre);
    Frames(2);
    EXPECT_FALSE(LineShown(EndTurn().TextInfo()));
    EXPECT_THAT(bus.heard, ElementsAre("OnBtnEndTurnClicked"));
    EXPECT_THAT(OneShots(), ElementsAre(UIBtnDelay::kSoundPressed));
}

// What is tested: hold to confirm, through its steps. Actions: hold for 23 frames (just short
// of 0.8 s) and stop; hold again to the end and on; then hold and destroy the button.
// Expected: the short hold raises nothing and empties the fill; the full one raises one delay
// event at 0.8 s; a destroyed button's hold does nothing.
TEST_F(TurnButtonsTest, AHoldPressesOnlyOnceFull)
{
    Engine::Image& fill = DelayImage("ImgHold");
    Play(std::make_shared<Timelines::StepUIBtnTurnEndHoldStart>());
    EXPECT_EQ(fill.FillAmount(), 0.0f);
    Frames(23);
    EXPECT_NEAR(fill.FillAmount(), 23.0f / 24.0f, 0.01f) << "linear";
    Play(std::make_shared<Timelines::StepUIBtnTurnEndHoldStop>());
    EXPECT_EQ(fill.FillAmount(), 0.0f);
    Seconds(1.0f);
    EXPECT_THAT(bus.heard, IsEmpty());
    EXPECT_EQ(fill.FillAmount(), 0.0f);

    Delay().StartHold();
    Frames(23);
    EXPECT_THAT(bus.heard, IsEmpty());
    Frames(2);
    EXPECT_THAT(bus.heard, ElementsAre("OnBtnDelayTurnClicked"));
    EXPECT_EQ(fill.FillAmount(), 1.0f);
    EXPECT_THAT(OneShots(), ElementsAre(UIBtnDelay::kSoundPressed));
    Seconds(1.0f);
    EXPECT_EQ(bus.heard.size(), 1u);

    Delay().StartHold();
    Engine::GameObject::DestroyImmediate(Object(std::string(kEnd) + "BtnDelay"));
    Seconds(1.0f);
    EXPECT_EQ(bus.heard.size(), 1u);
    Play(std::make_shared<Timelines::StepUIBtnTurnEndHoldStart>());
    EXPECT_EQ(UIManager::GetUI<UIBtnDelay>(), nullptr) << "and the steps go without it";
}

// What is tested: the no-more-action shine, through its steps.
// Actions: start; wait to 5 s; watch the pulse; stop; start again.
// Expected: nothing before 5 s, then one pulse to alpha 1 in 0.3 s and back, looping; the stop
// fades it to 0 in 0.2 s; a new start waits the full 5 s again.
TEST_F(TurnButtonsTest, TheShineStartsFiveSecondsAfterNoMoreActionAndPulses)
{
    Engine::Image& shine = DelayImage("ImgShining");
    EXPECT_EQ(shine.Alpha(), 0.0f) << "set up dark";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Play(std::make_shared<Timelines::StepUIBtnTurnEndTurnStartNoMoreAction>());
        Frames(149);
        EXPECT_FALSE(Delay().IsNoMoreActionDisplayed()) << "not before 5 s";
        EXPECT_EQ(shine.Alpha(), 0.0f);
        Frames(2);
        EXPECT_TRUE(Delay().IsNoMoreActionDisplayed());
        Frames(8);
        EXPECT_NEAR(shine.Alpha(), 1.0f, 0.05f) << "up in 0.3 s";
        Frames(9);
        EXPECT_NEAR(shine.Alpha(), 0.0f, 0.05f) << "and back down: a yoyo";
        Frames(9);
        EXPECT_NEAR(shine.Alpha(), 1.0f, 0.05f) << "one pulse, looping without end";
        EXPECT_TRUE(Delay().IsNoMoreActionDisplayed());

        Play(std::make_shared<Timelines::StepUIBtnTurnEndTurnStopNoMoreAction>());
        EXPECT_FALSE(Delay().IsNoMoreActionDisplayed());
        Frames(3);
        EXPECT_GT(shine.Alpha(), 0.0f);
        EXPECT_LT(shine.Alpha(), 1.0f);
        Frames(4);
        EXPECT_EQ(shine.Alpha(), 0.0f) << "faded in 0.2 s";
        Seconds(6.0f);
        EXPECT_EQ(shine.Alpha(), 0.0f) << "stopped for good";
    }
    EXPECT_FALSE(Delay().IsNoMoreActionActivated());
}

// What is tested: the hover texts of the three hovered buttons.
// Actions: enter, exit; enter, click (delay, end turn); enter, exit on the data-net button.
// Expected: line 1 in white with the button's term, shown without limit; gone on exit and on
// click.
TEST_F(TurnButtonsTest, HoverTextsShowOnEnterAndAreForceHiddenOnExitAndClick)
{
    auto* lumivell = UIManager::GetUI<UIBtnLumivell>();
    ASSERT_NE(lumivell, nullptr);
    EXPECT_FALSE(lumivell->GetGameObject()->ActiveSelf()) << "starts hidden";
    lumivell->Show();
    Delay().Refresh(false);

    struct Case {
        const char* name;
        Engine::IPointerEnterHandler* enter;
        Engine::IPointerExitHandler* exit;
        Engine::IPointerClickHandler* click;
        HUDTextInfo* text;
        std::string term;
    };
    const Case cases[] = {
        {"delay", &Delay(), &Delay(), &Delay(), Delay().TextInfo(), English(UIBtnDelay::kTermEnd)},
        {"end turn", &EndTurn(), &EndTurn(), &EndTurn(), EndTurn().TextInfo(), English(UIBtnEndTurn::kTermEnd)},
        {"data net", lumivell, lumivell, nullptr, lumivell->TextInfo(), English(UIBtnLumivell::kTermDescription)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.text, nullptr);
        c.enter->OnPointerEnter(pointer);
        EXPECT_TRUE(LineShown(c.text));
        EXPECT_EQ(c.text->Text(HUDTextInfo::LINE_1), c.term);
        EXPECT_EQ(c.text->LineColor(HUDTextInfo::LINE_1), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
        Seconds(3.0f);
        EXPECT_TRUE(LineShown(c.text)) << "no time limit";
        c.exit->OnPointerExit(pointer);
        EXPECT_FALSE(LineShown(c.text));
        if (!c.click) continue;
        c.enter->OnPointerEnter(pointer);
        c.click->OnPointerClick(pointer);
        EXPECT_FALSE(LineShown(c.text));
    }
    Delay().Refresh(true);
    Delay().OnPointerEnter(pointer);
    EXPECT_EQ(Delay().TextInfo()->Text(HUDTextInfo::LINE_1), English(UIBtnDelay::kTermDelay));
    Delay().Hide();
    EXPECT_FALSE(LineShown(Delay().TextInfo())) << "hiding the button takes its text";
    EXPECT_FALSE(Shown(std::string(kEnd) + "BtnDelay"));
}

// What is tested: the data-net button's press. Actions: pointer down, then up.
// Expected: each plays the data-net sound and raises its event.
TEST_F(TurnButtonsTest, TheDataNetButtonRaisesDownAndUpWithItsSound)
{
    auto* lumivell = UIManager::GetUI<UIBtnLumivell>();
    ASSERT_NE(lumivell, nullptr);
    lumivell->Show();
    lumivell->OnPointerDown(pointer);
    EXPECT_THAT(bus.heard, ElementsAre("OnDispatchLumivellClickDown"));
    lumivell->OnPointerUp(pointer);
    EXPECT_THAT(bus.heard, ElementsAre("OnDispatchLumivellClickDown", "OnDispatchLumivellClickUp"));
    EXPECT_THAT(OneShots(), ElementsAre(UIBtnLumivell::kSound, UIBtnLumivell::kSound));
}

// What is tested: the reinforcement button. Actions: refresh with 2 of 4; click enabled,
// disabled, enabled again. Expected: "2 / 4"; a click raises its event only while enabled, and
// switching leaves the label.
TEST_F(TurnButtonsTest, TheReinforcementButtonCountsAndClicksOnlyWhenEnabled)
{
    auto* reinforcement = UIManager::GetUI<UIBtnReinforcement>();
    ASSERT_NE(reinforcement, nullptr);
    reinforcement->Refresh(2, 4);
    ASSERT_NE(reinforcement->Label(), nullptr);
    EXPECT_EQ(reinforcement->Label()->Text(), "2 / 4");
    reinforcement->Enable();
    reinforcement->OnPointerClick(pointer);
    reinforcement->Disable();
    reinforcement->OnPointerClick(pointer);
    EXPECT_EQ(reinforcement->Label()->Text(), "2 / 4") << "the look stays";
    EXPECT_THAT(bus.heard, ElementsAre("OnBtnReinforcementClicked"));
    reinforcement->Enable();
    reinforcement->OnPointerClick(pointer);
    EXPECT_EQ(bus.heard.size(), 2u);
}

} // namespace
} // namespace WidgetTests
