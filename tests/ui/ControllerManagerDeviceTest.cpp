/*
 * Scripts mouse and pad input one frame at a time and checks which device the manager settles on,
 * which element it focuses and what it announces. A test queues events for the next frame, ticks
 * the application, then reads the recorded lists, the event system's selection and the cursor.
 * Creating the manager forces TOUCH, so a test has to lift or replace that override before
 * detection or pad handling can be seen. The manager's type, override and handler lists are static
 * and outlast a test, which is why the fixture resets them at both ends.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/Utils/TimeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/window/Cursor.h"
#include "platform/window/Screen.h"
#include "ui/input/ControllerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::DeviceEvent;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::GamepadAxis;
using Brasswick::Engine::GamepadButton;
using ::testing::ElementsAre;
using Kind = DeviceEvent::Kind;
using Type = ControllerManager::CONTROLLER_TYPE;
using MAPPING = ControllerManager::CONTROLLER_MAPPING;

// The device manager's component in a headless 1280x720 application, with an event system, an
// overlay canvas of 40 px buttons placed by their centre, and a time manager; devices are
// scripted a frame at a time. Everything the manager announces is written down.
class ControllerManagerDeviceTest : public ::testing::Test {
protected:
    // The handlers join before the manager component is created, because its creation already
    // announces a type and the first test expects to find that entry. The reset comes earlier
    // still, so nothing left by a previous test is recorded.
    ControllerManagerDeviceTest()
    {
        Brasswick::Engine::Screen::SetResolution(1280, 720, false);
        Brasswick::Engine::Screen::Resized(1280, 720);
        ControllerManager::ResetForTests();
        ControllerManager::AddControllerTypeChangeEvent({this, &ControllerManagerDeviceTest::Changed});
        ControllerManager::OnGameObjectSelected.Add({this, &ControllerManagerDeviceTest::Focused});
        ControllerManager::OnGamepadButtonDown.Add({this, &ControllerManagerDeviceTest::Shoulder});
        scene = app.Scenes().CreateScene("Devices");
        scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        events = scene->CreateGameObject("EventSystem")->AddComponent<Brasswick::Engine::EventSystem>();
        canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<Brasswick::Engine::RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
        canvas->AddComponent<Brasswick::Engine::Canvas>();
        manager = scene->CreateGameObject("ControllerManager")->AddComponent<ControllerManager>();
    }
    // The handlers hold this fixture's address in static lists, so they must leave before it is
    // gone. They leave first, so the reset and the shutdown that follow can no longer write to the
    // recorded lists.
    ~ControllerManagerDeviceTest() override
    {
        ControllerManager::RemoveControllerTypeChangeEvent({this, &ControllerManagerDeviceTest::Changed});
        ControllerManager::OnGameObjectSelected.Remove({this, &ControllerManagerDeviceTest::Focused});
        ControllerManager::OnGamepadButtonDown.Remove({this, &ControllerManagerDeviceTest::Shoulder});
        ControllerManager::ResetForTests();
        Brasswick::Engine::Cursor::Reset();
        app.Shutdown();
        Brasswick::Engine::Screen::Reset();
    }

    void Changed(Type type) { changes.push_back(type); }
    // A null object is recorded as "none", so losing the focus would show up as an entry of its
    // own.
    void Focused(GameObject* object) { focused.push_back(object ? object->Name() : "none"); }
    void Shoulder(MAPPING mapping) { shoulders.push_back(mapping); }

    // Both anchors sit on the canvas's zero corner and the pivot is the middle, so the anchored
    // position is the button's centre. The canvas is as large as the screen, so these numbers
    // compare directly with pointer pixels: a button at (300, 340) is 40 px from a pointer at
    // (300, 300).
    GameObject* AddButton(const std::string& name, glm::vec2 centre)
    {
        GameObject* button = canvas->CreateChild(name);
        auto* rect = button->AddComponent<Brasswick::Engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({40.0f, 40.0f});
        rect->SetAnchoredPosition(centre);
        button->AddComponent<Brasswick::Engine::Button>();
        return button;
    }
    static Brasswick::Engine::Selectable* SelectableOf(GameObject* object)
    {
        return object->GetComponent<Brasswick::Engine::Selectable>();
    }

    // Events passed in one call all land in the same frame, the one the tick is about to run.
    // Events that must be seen one after the other need separate calls.
    void Frame(const std::vector<DeviceEvent>& input = {})
    {
        for (const DeviceEvent& event : input) {
            app.Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1, event);
        }
        app.Tick();
    }
    static DeviceEvent Stick(GamepadAxis axis, float value)
    {
        return DeviceEvent::Pad(Kind::PadAxis, kPad, static_cast<int>(axis), value);
    }
    static DeviceEvent Button(GamepadButton button, bool down)
    {
        return DeviceEvent::Pad(down ? Kind::PadButtonDown : Kind::PadButtonUp, kPad, static_cast<int>(button));
    }
    void PlugPad() { Frame({DeviceEvent::Pad(Kind::PadAdded, kPad)}); }
    // No override and the mouse detected, as when a build lets the devices decide.
    void LetTheDevicesDecide()
    {
        // The reset lifts the override that the manager's creation set but keeps the fixture's
        // handlers, as later checks still read what they record.
        ControllerManager::ResetForTests();
        ControllerManager::SetControllerType(Type::MOUSE);
        Brasswick::Engine::Cursor::SetVisible(true);
        // One test destroys the event system and nulls this pointer before calling here.
        if (events) {
            events->Settings().allowMouseInput = true;
            events->Settings().allowMouseInputIfTouchSupported = true;
            events->SetSelectedGameObject(nullptr);
        }
        // Emptied last, since setting the type above raises a change that is not part of what the
        // test measures.
        changes.clear();
        focused.clear();
    }
    GameObject* Selected() const { return events->CurrentSelectedGameObject(); }

    // Plugging in, sticks and buttons must all carry the same id, or the input would belong to a
    // pad that was never added.
    static constexpr int kPad = 2;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    // The scene owns this component and the objects below. A test that destroys one must null the
    // pointer itself.
    Brasswick::Engine::EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    ControllerManager* manager = nullptr;
    std::vector<Type> changes;
    std::vector<std::string> focused;
    std::vector<MAPPING> shoulders;
};

TEST_F(ControllerManagerDeviceTest, CreatedWithItsSceneItForcesTouchAndThenIgnoresEveryDevice)
{
    EXPECT_EQ(ControllerManager::Instance(), manager);
    EXPECT_THAT(changes, ElementsAre(Type::TOUCH));
    AddButton("Near", {100.0f, 100.0f});
    PlugPad();
    Frame({DeviceEvent::MouseMoveTo({100.0f, 100.0f}), Stick(GamepadAxis::LeftX, 1.0f),
           Button(GamepadButton::LeftShoulder, true), Button(GamepadButton::South, true)});
    // The move from (100, 100) to (600, 600) is about 707 px, far beyond the 10 px that hand
    // control back to the mouse when devices are detected.
    Frame({DeviceEvent::MouseMoveTo({600.0f, 600.0f})});
    EXPECT_EQ(ControllerManager::GetControllerType(), Type::TOUCH);
    EXPECT_THAT(changes, ElementsAre(Type::TOUCH));
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(shoulders.empty());
    EXPECT_TRUE(Brasswick::Engine::Cursor::Visible());
}

// What is tested: under the mouse, a pad in use takes over and focuses the valid element
// nearest to the pointer. Actions: for each way of using the pad, from the mouse with the
// pointer at (300, 300). Expected: GAMEPAD, cursor hidden, the UI's mouse input off, the nearest
// valid button focused; the nearer invalid ones are passed over.
TEST_F(ControllerManagerDeviceTest, UnderTheMouseAUsedPadTakesOverAndFocusesTheNearestValidElement)
{
    // Distances from the pointer at (300, 300) are 100 for Far, 40 for Near, 20 for Locked and 10
    // for Unnavigable. If either validity check were dropped, a closer button would win over Near.
    AddButton("Far", {300.0f, 400.0f});
    GameObject* near = AddButton("Near", {300.0f, 340.0f});
    SelectableOf(AddButton("Locked", {300.0f, 320.0f}))->SetInteractable(false);
    GameObject* unnavigable = AddButton("Unnavigable", {300.0f, 310.0f});
    Brasswick::Engine::Navigation none;
    none.mode = Brasswick::Engine::Navigation::Mode::None;
    SelectableOf(unnavigable)->SetNavigation(none);
    PlugPad();
    Frame({DeviceEvent::MouseMoveTo({300.0f, 300.0f})});

    struct Case {
        const char* name;
        std::vector<DeviceEvent> use;
        std::vector<DeviceEvent> release;
    };
    // One stick is pushed in the negative direction and the other in the positive, so a check that
    // ignored the sign or read only one stick would fail a row.
    const Case cases[] = {
        {"left stick", {Stick(GamepadAxis::LeftY, -0.8f)}, {Stick(GamepadAxis::LeftY, 0.0f)}},
        {"right stick", {Stick(GamepadAxis::RightX, 0.6f)}, {Stick(GamepadAxis::RightX, 0.0f)}},
        {"a held button", {Button(GamepadButton::West, true)}, {Button(GamepadButton::West, false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LetTheDevicesDecide();
        // An idle frame with the pad plugged in and the pointer at rest, so the change seen after
        // the next frame can come only from using the pad.
        Frame();
        EXPECT_EQ(ControllerManager::GetControllerType(), Type::MOUSE) << "a plugged pad alone does nothing";
        Frame(c.use);
        EXPECT_EQ(ControllerManager::GetControllerType(), Type::GAMEPAD);
        EXPECT_THAT(changes, ElementsAre(Type::GAMEPAD));
        EXPECT_FALSE(Brasswick::Engine::Cursor::Visible());
        EXPECT_FALSE(events->Settings().allowMouseInput);
        EXPECT_FALSE(events->Settings().allowMouseInputIfTouchSupported);
        EXPECT_EQ(Selected(), near);
        EXPECT_THAT(focused, ElementsAre("Near"));
        // The position kept at the takeover is the point from which the pointer's way back to the
        // mouse is measured.
        EXPECT_EQ(manager->mousePosition, glm::vec3(300.0f, 300.0f, 0.0f));
        // The pad must be idle before the next row, or input still held would take over during
        // that row's idle frame.
        Frame(c.release);
    }
}

// All three buttons are exactly 40 px from (300, 300), so distance cannot decide. Below was added
// last and has the highest index, and a walk that starts from the end of the list reaches it
// first.
TEST_F(ControllerManagerDeviceTest, OnATieTheElementWithTheHighestListIndexIsFocused)
{
    AddButton("Left", {260.0f, 300.0f});
    AddButton("Right", {340.0f, 300.0f});
    AddButton("Below", {300.0f, 260.0f});
    PlugPad();
    LetTheDevicesDecide();
    Frame({DeviceEvent::MouseMoveTo({300.0f, 300.0f}), Button(GamepadButton::North, true)});
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->Name(), "Below");
}

// The pointer gives the mouse back from 10 px away from where it was when the pad took over,
// however it got there.
TEST_F(ControllerManagerDeviceTest, ThePointerTakesBackFromTenPixelsOffTheKeptPosition)
{
    PlugPad();
    LetTheDevicesDecide();
    Frame({DeviceEvent::MouseMoveTo({500.0f, 500.0f}), Stick(GamepadAxis::LeftX, 1.0f)});
    // The stick is centred so that the moves below are judged on the pointer alone.
    Frame({Stick(GamepadAxis::LeftX, 0.0f)});
    ASSERT_EQ(ControllerManager::GetControllerType(), Type::GAMEPAD);
    // Offsets from the kept (500, 500) are 9, 9, about 8.5 and exactly 10, so the limit itself
    // counts. The third move would total 12 if the axes were added, which shows that the straight
    // distance is used. The path travelled by then is already well over 10 px and does not matter
    // either.
    const struct {
        glm::vec2 pointer;
        Type expected;
    } moves[] = {
        {{509.0f, 500.0f}, Type::GAMEPAD},
        {{500.0f, 491.0f}, Type::GAMEPAD},
        {{506.0f, 506.0f}, Type::GAMEPAD},
        {{500.0f, 510.0f}, Type::MOUSE},
    };
    for (const auto& move : moves) {
        Frame({DeviceEvent::MouseMoveTo(move.pointer)});
        EXPECT_EQ(ControllerManager::GetControllerType(), move.expected) << move.pointer.x << "," << move.pointer.y;
    }
    EXPECT_THAT(changes, ElementsAre(Type::GAMEPAD, Type::MOUSE));
    EXPECT_TRUE(Brasswick::Engine::Cursor::Visible());
    EXPECT_TRUE(events->Settings().allowMouseInput);
    EXPECT_TRUE(events->Settings().allowMouseInputIfTouchSupported);
}

// Under the pad, a stick push with no valid focus focuses the last valid element; under a
// forced pad the pointer never takes back, and the focus is still recovered.
TEST_F(ControllerManagerDeviceTest, UnderThePadAStickPushRecoversALostFocus)
{
    // First lies under the pointer and Last is far away but later in the list. Recovery must pick
    // Last, so it goes by list order and not by distance as the takeover does.
    GameObject* first = AddButton("First", {100.0f, 100.0f});
    GameObject* last = AddButton("Last", {900.0f, 600.0f});
    PlugPad();
    struct Case {
        const char* name;
        bool forced;
    };
    for (const Case c : {Case{"detected", false}, Case{"forced", true}}) {
        SCOPED_TRACE(c.name);
        LetTheDevicesDecide();
        last->SetActive(true);
        Frame({DeviceEvent::MouseMoveTo({100.0f, 100.0f}), Button(GamepadButton::West, true)});
        Frame({Button(GamepadButton::West, false)});
        // Forced only after the takeover, so both rows start with First focused by the same route.
        if (c.forced) ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
        ASSERT_EQ(Selected(), first);
        // First stays selected but is no longer interactable, and Last is inactive, so the focus
        // is invalid and there is nothing to replace it with.
        last->SetActive(false);
        SelectableOf(first)->SetInteractable(false);
        Frame();
        Frame({Stick(GamepadAxis::RightY, 0.5f)});
        EXPECT_EQ(Selected(), first) << "no valid element to give the focus to";
        last->SetActive(true);
        // No new event is sent here. The recovery works from the stick's held position in each
        // frame, not from the moment it was pushed.
        Frame();
        EXPECT_EQ(Selected(), last) << "the stick is still pushed";
        // This move is 5 px from the kept (100, 100) and must not give the mouse back, while the
        // later one is 60 px and does so unless the pad is forced. First is made interactable
        // again so that the next row can focus it.
        Frame({Stick(GamepadAxis::RightY, 0.0f), DeviceEvent::MouseMoveTo({100.0f, 105.0f})});
        SelectableOf(first)->SetInteractable(true);
        EXPECT_EQ(ControllerManager::GetControllerType(), Type::GAMEPAD);
        Frame({DeviceEvent::MouseMoveTo({100.0f, 160.0f})});
        EXPECT_EQ(ControllerManager::GetControllerType(), c.forced ? Type::GAMEPAD : Type::MOUSE);
    }
}

TEST_F(ControllerManagerDeviceTest, ShoulderButtonsGoingDownAreAnnouncedOnlyUnderThePad)
{
    PlugPad();
    // The right shoulder is queued before the left, yet the left is expected first, so the
    // announcements follow the manager's own order and not that of the events. The trigger is
    // pressed as well and must stay silent.
    const auto press = [this](bool down) {
        Frame({Button(GamepadButton::RightShoulder, down), Button(GamepadButton::LeftShoulder, down),
               Button(GamepadButton::LeftTrigger, down)});
    };
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    press(true);
    EXPECT_THAT(shoulders, ElementsAre(MAPPING::LEFT_SHOULDER_1, MAPPING::RIGHT_SHOULDER_1));
    Frame();
    press(false);
    EXPECT_EQ(shoulders.size(), 2u) << "held and released buttons say nothing more";

    ControllerManager::SetOverrideControllerType(Type::MOUSE);
    shoulders.clear();
    // The buttons were released above, so this is a fresh press and only the device type can keep
    // it silent.
    press(true);
    EXPECT_TRUE(shoulders.empty());
}

TEST_F(ControllerManagerDeviceTest, AForcedPadWithoutAPadPluggedInDoesNothing)
{
    AddButton("Only", {100.0f, 100.0f});
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    // Creating the manager and forcing the type have both announced a change, so the list is
    // emptied before the frame under test.
    changes.clear();
    Frame({Stick(GamepadAxis::LeftX, 1.0f), Button(GamepadButton::LeftShoulder, true)});
    EXPECT_EQ(ControllerManager::Player(), nullptr);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(shoulders.empty());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ControllerManagerDeviceTest, WithoutAnEventSystemThePadStillTakesOverAndTheFocusIsSkipped)
{
    AddButton("Only", {100.0f, 100.0f});
    // Destroyed after the button is made and before the devices decide, so the takeover itself
    // runs without an event system.
    GameObject::DestroyImmediate(events->GetGameObject());
    events = nullptr;
    PlugPad();
    LetTheDevicesDecide();
    Frame({DeviceEvent::MouseMoveTo({100.0f, 100.0f}), Stick(GamepadAxis::LeftX, 1.0f)});
    EXPECT_EQ(ControllerManager::GetControllerType(), Type::GAMEPAD);
    Frame({Stick(GamepadAxis::LeftX, 0.0f)});
    // Together with the takeover above, this covers an explicit focus and an automatic one. None
    // of the three may announce an object that could not be selected.
    ControllerManager::SetSelectedObject(canvas->FindChild("Only"), 0);
    ControllerManager::AutoSelectObject();
    EXPECT_TRUE(focused.empty());
}

// With a delay of 3 the selection is still empty after the first and second frames and is set by
// the third. The loop checks before each tick, so an early focus fails with the number of its
// frame.
TEST_F(ControllerManagerDeviceTest, ADelayedFocusComesThatManyFramesLaterAndIsAnnounced)
{
    GameObject* button = AddButton("Later", {100.0f, 100.0f});
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    ControllerManager::SetSelectedObject(button, 3);
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(Selected(), nullptr) << frame;
        Frame();
    }
    EXPECT_EQ(Selected(), button);
    EXPECT_THAT(focused, ElementsAre("Later"));
}

// The walk starts at index 3 with D, then C and D are switched off and the list shrinks to A and
// B. Index 2 no longer exists and is skipped, and indices 1 and 0 give B and A. The walk therefore
// has to check each index against the current list, as a loop body may change it.
TEST_F(ControllerManagerDeviceTest, TheSelectablesAreWalkedFromTheLastAndAShrunkListSkipsTheLostIndices)
{
    std::vector<GameObject*> buttons;
    for (const char* name : {"A", "B", "C", "D"}) buttons.push_back(AddButton(name, {100.0f, 100.0f}));
    std::vector<std::string> walked;
    for (Brasswick::Engine::Selectable* each : ControllerManager::GetAllSelectables()) {
        walked.push_back(each->GetGameObject()->Name());
        if (walked.size() == 1) {
            buttons[2]->SetActive(false);
            buttons[3]->SetActive(false);
        }
    }
    EXPECT_THAT(walked, ElementsAre("D", "B", "A"));
}

} // namespace
} // namespace Cindral::Dungeon::UI
