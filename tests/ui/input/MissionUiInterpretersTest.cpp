#include "ui/input/MissionInputFixture.h"

#include "framework/input/InputContextNone.h"
#include "framework/input/InputProvider.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputContextUICanticle.h"
#include "ui/input/InputContextUIVexilAwakening.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterHUDMoveValidate.h"
#include "ui/input/InputInterpreterHUDNodeVexilPropsScan.h"
#include "ui/input/InputInterpreterHUDTacticalPointCollectable.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "ui/input/InputInterpreterUICamera.h"
#include "ui/input/InputInterpreterUICanticle.h"
#include "ui/input/InputInterpreterUIVexilAwakening.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using ::testing::ElementsAre;
using Brasswick::Engine::GamepadButton;
using Brasswick::Engine::KeyCode;
using Brasswick::Input::InputProvider;
using Kind = Brasswick::Engine::DeviceEvent::Kind;
using RAW = Brasswick::Input::InputEnum::RAW;

std::string Text(const void* pointer)
{
    std::ostringstream out;
    out << pointer;
    return out.str();
}

std::string Amount(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// The mission's input road (unit control in slot 0, camera in slot 1) with a recorder on the
// mission UI interpreters and the world marks' relays of the contexts under test: every event
// raised is written as "Event(args)". The bus is cleaned before and after, and the canticle
// flag put back.
class MissionUiInterpretersTest : public MissionInputTest {
protected:
    MissionUiInterpretersTest()
    {
        // A bus left clean by earlier tests, then the contexts enabled again onto it.
        InputEvents::Clean();
        InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
        InputManager::SetContext<Brasswick::Input::InputContextNone>(1);
        InputManager::SetContext<InputContextControlUnit>(0);
        InputManager::SetContext<InputContextControlCamera>(1);
        InputInterpreterUICanticle::SetUICanticleDisable(false);
        RecordUi(Of<InputContextControlUnit, InputInterpreterUI>());
        RecordTouch(Of<InputContextControlUnit, InputInterpreterUIBtnTouch>());
        RecordCamera(Of<InputContextControlCamera, InputInterpreterUICamera>());
        RecordCanticle(Of<InputContextControlUnit, InputInterpreterUICanticle>());
        RecordDataNet(Of<InputContextControlUnit, InputInterpreterToogleLumivell>());
        RecordMove(Of<InputContextControlUnit, InputInterpreterHUDMoveValidate>());
        RecordPoints(Of<InputContextControlUnit, InputInterpreterHUDTacticalPointCollectable>());
        Of<InputContextControlUnit, InputInterpreterHUDNodeVexilPropsScan>()->OnScan.Add(
            [this](Entities::NodeVexilProps* prop) { heard.push_back("Scan(" + Text(prop) + ")"); });
    }
    ~MissionUiInterpretersTest() override
    {
        InputInterpreterUICanticle::SetUICanticleDisable(false);
        InputEvents::Clean();
    }

    void Add(std::string line) { heard.push_back(std::move(line)); }

    void RecordUi(InputInterpreterUI* ui)
    {
        ui->OnBtnNodePlayableClicked.Add([this](Entities::INodePlayable* unit) { Add("Portrait(" + Text(unit) + ")"); });
        ui->OnBtnMenuClicked.Add([this] { Add("Menu"); });
        ui->OnMissionCancel.Add([this] { Add("MissionCancel"); });
        ui->OnSkipTutorial.Add([this] { Add("SkipTutorial"); });
        ui->OnSkipBattle.Add([this] { Add("SkipBattle"); });
    }
    void RecordTouch(InputInterpreterUIBtnTouch* touch)
    {
        touch->OnCancel.Add([this] { Add("Cancel"); });
        touch->OnValidate.Add([this] { Add("Validate"); });
    }
    void RecordCamera(InputInterpreterUICamera* camera)
    {
        camera->OnUpArrowDown.Add([this] { Add("Up"); });
        camera->OnDownArrowDown.Add([this] { Add("Down"); });
        camera->OnRightArrowDown.Add([this] { Add("Right"); });
        camera->OnLeftArrowDown.Add([this] { Add("Left"); });
        camera->OnScroll.Add([this](float amount) { Add("Scroll(" + Amount(amount) + ")"); });
        camera->OnBtnRotateCameraClicked.Add([this](float angle) { Add("RotateClicked(" + Amount(angle) + ")"); });
        camera->OnRotateNegative.Add([this] { Add("RotateNegative"); });
        camera->OnRotatePositive.Add([this] { Add("RotatePositive"); });
    }
    void RecordCanticle(InputInterpreterUICanticle* canticle)
    {
        canticle->OnCanticleChooseTriggered.Add([this](UICanticlesBtnChoose* button, Hub::Canticle* chosen) {
            Add("Choose(" + Text(button) + "," + Text(chosen) + ")");
        });
        canticle->OnCanticleCloseTriggered.Add([this] { Add("Close"); });
        canticle->OnCanticleOpenTriggered.Add([this] { Add("Open"); });
    }
    void RecordDataNet(InputInterpreterToogleLumivell* dataNet)
    {
        dataNet->OnDown.Add([this] { Add("NetDown"); });
        dataNet->OnUp.Add([this] { Add("NetUp"); });
    }
    void RecordMove(InputInterpreterHUDMoveValidate* move)
    {
        move->OnBtnMoveCancel.Add([this] { Add("MoveCancel"); });
        move->OnBtnMoveValidate.Add([this] { Add("MoveValidate"); });
    }
    void RecordPoints(InputInterpreterHUDTacticalPointCollectable* points)
    {
        const auto line = [](const char* name, Entities::INodeHacker* hacker, Entities::INodeTacticalPointCollectable* holder,
                             int count) { return std::string(name) + "(" + Text(hacker) + "," + Text(holder) + "," + std::to_string(count) + ")"; };
        points->OnTacticalPointCollectClick.Add(
            [this, line](Entities::INodeHacker* h, Entities::INodeTacticalPointCollectable* c, int n) { Add(line("Collect", h, c, n)); });
        points->OnTacticalPointCollectPointerEnter.Add(
            [this, line](Entities::INodeHacker* h, Entities::INodeTacticalPointCollectable* c, int n) { Add(line("CollectEnter", h, c, n)); });
        points->OnTacticalPointCollectPointerExit.Add(
            [this, line](Entities::INodeHacker* h, Entities::INodeTacticalPointCollectable* c, int n) { Add(line("CollectExit", h, c, n)); });
    }

    std::vector<std::string> Raise(RAW raw, bool overUi = false)
    {
        heard.clear();
        InputProvider::TriggerInputAction(raw, overUi);
        return heard;
    }
    std::vector<std::string> Range(RAW raw, float value)
    {
        heard.clear();
        InputProvider::TriggerInputRange(raw, value, false);
        return heard;
    }
    std::vector<std::string> Dispatch(const std::function<void()>& raise)
    {
        heard.clear();
        raise();
        return heard;
    }
    std::vector<std::string> During(const std::vector<DeviceEvent>& events)
    {
        heard.clear();
        Frame(events);
        return heard;
    }
    static DeviceEvent Pad(GamepadButton button, bool down)
    {
        return DeviceEvent::Pad(down ? Kind::PadButtonDown : Kind::PadButtonUp, 1, static_cast<int>(button));
    }
    // Fake addresses: the relays only carry them.
    int tokens[4]{};
    void* Token(int i) { return &tokens[i]; }
};

// What is tested: every raw code the mission UI interpreters bind, and the world marks' pad
// codes, through the provider with unit control and camera current.
// Actions: raise each code on its own, not over the UI.
// Expected: the events of the binding table; the keypad keys zoom by -10 / +10; the wheel
// passes any value but an exact 0; the shoulders turn nothing; the pad's cancel closes the
// canticle panel and cancels the move, its submit validates the move.
TEST_F(MissionUiInterpretersTest, EachBoundCodeRaisesItsTableEntry)
{
    const struct {
        RAW raw;
        std::vector<std::string> events;
    } cases[] = {
        {RAW::KEY_ESCAPE_DOWN, {"Menu"}},
        {RAW::CENTER_2, {"Menu"}},
        {RAW::CAMERA_ROTATE_POSITIVE, {"RotatePositive"}},
        {RAW::CAMERA_ROTATE_NEGATIVE, {"RotateNegative"}},
        {RAW::CAMERA_PAN_UP, {"Up"}},
        {RAW::CAMERA_PAN_DOWN, {"Down"}},
        {RAW::CAMERA_PAN_RIGHT, {"Right"}},
        {RAW::CAMERA_PAN_LEFT, {"Left"}},
        {RAW::KEY_KEYPAD_MINUS, {"Scroll(-10)"}},
        {RAW::KEY_KEYPAD_PLUS, {"Scroll(10)"}},
        {RAW::DPAD_LEFT, {"Open"}},
        {RAW::DPAD_UP, {"Open"}},
        {RAW::DPAD_RIGHT, {"Open"}},
        {RAW::DPAD_DOWN, {"Open"}},
        {RAW::CANCEL, {"Close", "MoveCancel"}},
        {RAW::SUBMIT, {"MoveValidate"}},
        {RAW::LUMIVELL_DOWN, {"NetDown"}},
        {RAW::LUMIVELL_UP, {"NetUp"}},
        {RAW::LEFT_SHOULDER_2, {"NetDown"}},
        {RAW::LEFT_SHOULDER_2_UP, {"NetUp"}},
        {RAW::LEFT_SHOULDER_1, {}},
        {RAW::RIGHT_SHOULDER_1, {}},
        {RAW::KEY_ESCAPE_UP, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.raw));
        // The canticle and move interpreters sit in one context: their order there is the
        // context's, so compare without it.
        EXPECT_THAT(Raise(c.raw), ::testing::UnorderedElementsAreArray(c.events));
    }
    EXPECT_TRUE(Range(RAW::SCROLL, 0.0f).empty()) << "a still wheel";
    EXPECT_THAT(Range(RAW::SCROLL, -0.1f), ElementsAre("Scroll(-0.1)"));
}

// What is tested: the real devices: escape over a UI panel, the pad's menu button, a keypad key
// held three frames, the shoulders.
// Actions: point at the bottom-left UI panel and press escape; off the panel press it again;
// hold keypad plus for three frames; with the pad, press Start, then the shoulders.
// Expected: no menu over the panel, one off it; three zooms of +10; Start opens the menu even
// over the panel; the shoulders raise no camera event.
TEST_F(MissionUiInterpretersTest, EscapeIsDroppedOverTheUiTheKeypadZoomsEachFrameAndThePadMenuPasses)
{
    const glm::vec2 onPanel(15.0f, 15.0f);
    Frame({DeviceEvent::MouseMoveTo(onPanel)});
    EXPECT_TRUE(During({DeviceEvent::Key(KeyCode::Escape, true)}).empty());
    Frame({DeviceEvent::Key(KeyCode::Escape, false)});
    Frame({DeviceEvent::MouseMoveTo({900.0f, 500.0f})});
    EXPECT_THAT(During({DeviceEvent::Key(KeyCode::Escape, true)}), ElementsAre("Menu"));
    Frame({DeviceEvent::Key(KeyCode::Escape, false)});

    std::vector<std::string> zooms = During({DeviceEvent::Key(KeyCode::KeypadPlus, true)});
    for (int frame = 0; frame < 2; ++frame) {
        for (const std::string& event : During({})) zooms.push_back(event);
    }
    const std::vector<std::string> released = During({DeviceEvent::Key(KeyCode::KeypadPlus, false)});
    EXPECT_THAT(zooms, ElementsAre("Scroll(10)", "Scroll(10)", "Scroll(10)"));
    EXPECT_TRUE(released.empty());

    Frame({DeviceEvent::MouseMoveTo(onPanel)});
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    Frame({DeviceEvent::Pad(Kind::PadAdded, 1)});
    EXPECT_THAT(During({Pad(GamepadButton::Start, true)}), ElementsAre("Menu"));
    Frame({Pad(GamepadButton::Start, false)});
    EXPECT_TRUE(During({Pad(GamepadButton::LeftShoulder, true), Pad(GamepadButton::RightShoulder, true)}).empty());
    EXPECT_TRUE(During({Pad(GamepadButton::LeftShoulder, false), Pad(GamepadButton::RightShoulder, false)}).empty());
}

// What is tested: the move buttons' two ways in: the pad's submit and cancel, and the bus.
// Actions: with the pad, press South then East; switch the device to touch and press them
// again; then raise the bus's move validate and cancel.
// Expected: under the pad, validate then cancel (the cancel also closes the canticle panel);
// under touch the pad is silent and only the buttons arrive.
TEST_F(MissionUiInterpretersTest, UnderTouchOnlyTheButtonsDriveTheMoveValidation)
{
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    Frame({DeviceEvent::Pad(Kind::PadAdded, 1)});
    EXPECT_THAT(During({Pad(GamepadButton::South, true)}), ElementsAre("MoveValidate"));
    Frame({Pad(GamepadButton::South, false)});
    EXPECT_THAT(During({Pad(GamepadButton::East, true)}), ::testing::UnorderedElementsAre("MoveCancel", "Close"));
    Frame({Pad(GamepadButton::East, false)});

    ControllerManager::SetOverrideControllerType(Type::TOUCH);
    EXPECT_TRUE(During({Pad(GamepadButton::South, true)}).empty());
    EXPECT_TRUE(During({Pad(GamepadButton::South, false), Pad(GamepadButton::East, true)}).empty());
    Frame({Pad(GamepadButton::East, false)});
    EXPECT_THAT(Dispatch([] { InputEvents::OnBtnMoveValidate.Dispatch(); }), ElementsAre("MoveValidate"));
    EXPECT_THAT(Dispatch([] { InputEvents::OnBtnMoveCancel.Dispatch(); }), ElementsAre("MoveCancel"));
}

// What is tested: every bus event the interpreters relay, with its arguments, only while their
// context is enabled.
// Actions: raise each bus event with the contexts enabled; then with the empty context in both
// slots.
// Expected: each event once with its arguments unchanged; nothing once disabled, while the
// tasks' handlers stay attached.
TEST_F(MissionUiInterpretersTest, TheBusIsRelayedWithItsArgumentsOnlyWhileTheContextIsEnabled)
{
    auto* unit = static_cast<Entities::INodePlayable*>(Token(0));
    auto* button = static_cast<UICanticlesBtnChoose*>(Token(1));
    auto* canticle = static_cast<Hub::Canticle*>(Token(2));
    auto* hacker = static_cast<Entities::INodeHacker*>(Token(0));
    auto* holder = static_cast<Entities::INodeTacticalPointCollectable*>(Token(3));
    auto* prop = static_cast<Entities::NodeVexilProps*>(Token(2));
    const std::string points = "(" + Text(hacker) + "," + Text(holder) + ",3)";
    const struct {
        std::function<void()> raise;
        std::string event;
    } cases[] = {
        {[&] { InputEvents::OnBtnNodePlayableClicked.Dispatch(unit); }, "Portrait(" + Text(unit) + ")"},
        {[] { InputEvents::OnBtnMenuClicked.Dispatch(); }, "Menu"},
        {[] { InputEvents::OnBtnMissionCancel.Dispatch(); }, "MissionCancel"},
        {[] { InputEvents::OnBtnSkipTutorial.Dispatch(); }, "SkipTutorial"},
        {[] { InputEvents::OnBtnSkipBattle.Dispatch(); }, "SkipBattle"},
        {[] { InputEvents::OnBtnCancel.Dispatch(); }, "Cancel"},
        {[] { InputEvents::OnBtnValidate.Dispatch(); }, "Validate"},
        {[] { InputEvents::OnBtnRotateCameraClicked.Dispatch(-90.0f); }, "RotateClicked(-90)"},
        {[] { InputEvents::OnBtnRotateCameraClicked.Dispatch(90.0f); }, "RotateClicked(90)"},
        {[&] { InputEvents::OnCanticleChooseTriggered.Dispatch(button, canticle); },
         "Choose(" + Text(button) + "," + Text(canticle) + ")"},
        {[] { InputEvents::OnCanticleCloseTriggered.Dispatch(); }, "Close"},
        {[] { InputEvents::OnCanticleOpenTriggered.Dispatch(); }, "Open"},
        {[] { InputEvents::OnDispatchLumivellClickDown.Dispatch(); }, "NetDown"},
        {[] { InputEvents::OnDispatchLumivellClickUp.Dispatch(); }, "NetUp"},
        {[] { InputEvents::OnBtnMoveCancel.Dispatch(); }, "MoveCancel"},
        {[] { InputEvents::OnBtnMoveValidate.Dispatch(); }, "MoveValidate"},
        {[&] { InputEvents::OnScan.Dispatch(prop); }, "Scan(" + Text(prop) + ")"},
        {[&] { InputEvents::OnTacticalPointCollectClick.Dispatch(hacker, holder, 3); }, "Collect" + points},
        {[&] { InputEvents::OnTacticalPointCollectPointerEnter.Dispatch(hacker, holder, 3); }, "CollectEnter" + points},
        {[&] { InputEvents::OnTacticalPointCollectPointerExit.Dispatch(hacker, holder, 3); }, "CollectExit" + points},
    };
    for (const auto& c : cases) EXPECT_THAT(Dispatch(c.raise), ElementsAre(c.event));

    InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
    InputManager::SetContext<Brasswick::Input::InputContextNone>(1);
    for (const auto& c : cases) EXPECT_TRUE(Dispatch(c.raise).empty()) << "disabled: " << c.event;
    EXPECT_EQ((Of<InputContextControlUnit, InputInterpreterUI>()->OnBtnMenuClicked.Count()), 1u)
        << "a disable leaves the tasks' handlers attached";
}

// What is tested: the scan mark reaches only the instance of the current context.
// Actions: make the skill-aiming context current and press a scan mark; then unit control.
// Expected: nothing while aiming (its instance has no subscriber); the unit-control instance
// hears the prop once unit control is current.
TEST_F(MissionUiInterpretersTest, AScanWhileAimingReachesTheSkillContextsInstanceOnly)
{
    auto* prop = static_cast<Entities::NodeVexilProps*>(Token(1));
    InputManager::SetContext<InputContextControlSkill>(0);
    EXPECT_TRUE(Dispatch([&] { InputEvents::OnScan.Dispatch(prop); }).empty());
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_THAT(Dispatch([&] { InputEvents::OnScan.Dispatch(prop); }), ElementsAre("Scan(" + Text(prop) + ")"));
}

// What is tested: the canticle flag drops every canticle input, raw and bus, and outlives the
// contexts.
// Actions: set the flag; raise the d-pad, cancel and the three bus events; switch the contexts
// away and back; clear the flag and raise them again.
// Expected: nothing of the canticle interpreter while set (the move cancel still arrives);
// everything once cleared.
TEST_F(MissionUiInterpretersTest, WhileCanticlesAreDisabledEveryCanticleInputIsDropped)
{
    const std::function<void()> raises[] = {
        [] { InputProvider::TriggerInputAction(RAW::DPAD_UP, false); },
        [] { InputProvider::TriggerInputAction(RAW::CANCEL, false); },
        [] { InputEvents::OnCanticleChooseTriggered.Dispatch(nullptr, nullptr); },
        [] { InputEvents::OnCanticleCloseTriggered.Dispatch(); },
        [] { InputEvents::OnCanticleOpenTriggered.Dispatch(); },
    };
    const auto all = [&] {
        heard.clear();
        for (const auto& raise : raises) raise();
        return heard;
    };
    InputInterpreterUICanticle::SetUICanticleDisable(true);
    EXPECT_TRUE(InputInterpreterUICanticle::canticleDisabled);
    EXPECT_THAT(all(), ElementsAre("MoveCancel"));
    InputManager::SetContext<InputContextControlSkill>(0);
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_THAT(all(), ElementsAre("MoveCancel")) << "the flag is not the context's";

    InputInterpreterUICanticle::SetUICanticleDisable(false);
    EXPECT_THAT(all(), ::testing::UnorderedElementsAre("Open", "Close", "MoveCancel", "Choose(0,0)", "Close", "Open"));
}

// What is tested: bus subscriptions never pile up: a context enabled twice, or enabled again
// after a clean of the bus, relays a click once; the clean drops every relay but the camera
// buttons' until the next enable.
// Actions: enable the contexts again (through the manager and directly); click rotate and menu;
// clean the bus; click both; enable again; click both.
// Expected: one rotate and one menu each time, except after the clean, where only the rotate
// still arrives.
TEST_F(MissionUiInterpretersTest, RepeatedEnablesAndACleanOfTheBusHoldOneSubscription)
{
    const auto clicks = [this] {
        heard.clear();
        InputEvents::OnBtnRotateCameraClicked.Dispatch(90.0f);
        InputEvents::OnBtnMenuClicked.Dispatch();
        return heard;
    };
    InputManager::SetContext<InputContextControlUnit>(0);
    InputManager::SetContext<InputContextControlCamera>(1);
    Of<InputContextControlCamera, InputInterpreterUICamera>()->Enable();
    Of<InputContextControlUnit, InputInterpreterUI>()->Enable();
    EXPECT_THAT(clicks(), ElementsAre("RotateClicked(90)", "Menu"));

    InputEvents::Clean();
    EXPECT_THAT(clicks(), ElementsAre("RotateClicked(90)")) << "the camera buttons outlive the clean";
    InputManager::SetContext<InputContextControlSkill>(0);
    InputManager::SetContext<InputContextControlUnit>(0);
    InputManager::SetContext<Brasswick::Input::InputContextNone>(1);
    InputManager::SetContext<InputContextControlCamera>(1);
    EXPECT_THAT(clicks(), ElementsAre("RotateClicked(90)", "Menu"));
}

// What is tested: the awakening panel's continue on the bus reaches its context's interpreter.
// Actions: continue with the panel's context not current; make it current and continue.
// Expected: nothing first; then one OnContinueTriggered.
TEST_F(MissionUiInterpretersTest, TheAwakeningContinueIsRelayedWhileItsContextIsCurrent)
{
    auto* panel = InputManager::Get<InputContextUIVexilAwakening, InputInterpreterUIVexilAwakening>();
    ASSERT_NE(panel, nullptr);
    int continued = 0;
    panel->OnContinueTriggered.Add([&continued] { ++continued; });
    InputEvents::OnBtnContinueVexilAwakeningClicked.Dispatch();
    EXPECT_EQ(continued, 0);
    InputManager::SetContext<InputContextUIVexilAwakening>(0);
    InputEvents::OnBtnContinueVexilAwakeningClicked.Dispatch();
    EXPECT_EQ(continued, 1);
}

// What is tested: destroyed interpreters leave the bus.
// Actions: destroy the input manager (every context and interpreter), then raise the bus
// events the interpreters listened to.
// Expected: no listener is left behind and nothing is heard (a dangling relay would be a use
// after free).
TEST_F(MissionUiInterpretersTest, DestroyedInterpretersLeaveTheBus)
{
    InputManager::SetContext<InputContextExploIdle>(0);
    InputManager::SetContext<InputContextUICanticle>(0);
    InputManager::SetContext<InputContextControlUnit>(0);
    InputManager::Destroy();
    EXPECT_EQ(InputEvents::OnBtnRotateCameraClicked.Count(), 0u);
    EXPECT_EQ(InputEvents::OnBtnMenuClicked.Count(), 0u);
    EXPECT_EQ(InputEvents::OnCanticleOpenTriggered.Count(), 0u);
    EXPECT_EQ(InputEvents::OnBtnMoveValidate.Count(), 0u);
    heard.clear();
    InputEvents::OnBtnRotateCameraClicked.Dispatch(90.0f);
    InputEvents::OnBtnMenuClicked.Dispatch();
    InputEvents::OnScan.Dispatch(nullptr);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
