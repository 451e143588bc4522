/*
 * Plays mouse, keyboard and gamepad input into the real menu windows and checks what gets
 * highlighted, selected and pressed. The fixture fetches two windows from the window manager and
 * gives them callbacks that count or record, so a press shows up as a changed number. Tests queue
 * device events for the next frame and then run frames, since input takes effect only as frames
 * pass. The later tests work on ControllerManager's static state: which device is in charge, who
 * is told of a change and which entry has the focus.
 */
#include "MenuWindowsFixture.h"

#include "platform/input/GamepadAxis.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowNewGame.h"
#include "platform/ui/RectTransform.h"
#include "ui/input/ControllerHelper.h"

#include <gmock/gmock.h>

namespace MenuTests {
namespace {

using namespace Cindral::Dungeon::UI;
using Engine::GamepadButton;
using Engine::KeyCode;
using ::testing::ElementsAre;

// Prepares both windows but opens neither, so a test decides which one is shown and when.
class MenuDevicesTest : public MenuWindowsTest {
protected:
    MenuDevicesTest()
    {
        manager->Initialize();
        info = manager->GetWindow<UIWindowInfo>();
        info->Setup("Title", "Message", [this] { ++validated; });
        newGame = manager->GetWindow<UIWindowNewGame>();
        // The first callback closes the current window through the manager; the second keeps the
        // data it is handed in chosen.
        newGame->Setup(manager, [this] { manager->Close(); }, [this](const UIWindowNewGame::Data& data) { chosen.push_back(data); });
    }
    Engine::GameObject* NewGameRow(const char* name) { return Object(std::string("MainMenuCanvas/Windows/WindowNewGame/") + name); }

    UIWindowInfo* info = nullptr;
    UIWindowNewGame* newGame = nullptr;
    // Counts presses of the info window's Validate entry; a mere selection must leave it
    // unchanged.
    int validated = 0;
    std::vector<UIWindowNewGame::Data> chosen;
};

TEST_F(MenuDevicesTest, TheMouseHoversAndClicksWindowEntries)
{
    manager->Open<UIWindowInfo>();
    Frames(1);
    Frames(1);
    Engine::GameObject* validate = Object("MainMenuCanvas/Windows/WindowInfo/Validate");
    auto* button = validate->GetComponent<Engine::Selectable>();
    // The target is computed from the laid-out rectangle, after the window has been open for two
    // frames, so the test does not depend on fixed coordinates.
    const glm::vec2 at = validate->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo(at));
    Frames(1);
    EXPECT_TRUE(button->IsHighlighted());
    // A corner point away from the button, to show that the highlight ends when the pointer
    // leaves.
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo({5.0f, 5.0f}));
    Frames(1);
    EXPECT_FALSE(button->IsHighlighted());

    Click(validate);
    EXPECT_EQ(validated, 1);
    // A click beside the button does nothing.
    Script().Click(Next(), 0, {5.0f, 700.0f});
    Frames(2);
    EXPECT_EQ(validated, 1);
}

// Under the forced touch type, keys and pad both move and submit; with nothing selected the
// first navigation input only selects the window's default entry.
TEST_F(MenuDevicesTest, KeysAndPadNavigateAndSubmitWhateverTheControllerType)
{
    // A way to move down and a way to submit, so the same steps can be run for three kinds of
    // input.
    struct Device {
        const char* name;
        std::function<void()> down;
        std::function<void()> submit;
    };
    const Device devices[] = {
        {"arrows and Enter", [this] { Key(KeyCode::DownArrow); }, [this] { Key(KeyCode::Return); }},
        {"d-pad and A", [this] { Pad(GamepadButton::DpadDown); }, [this] { Pad(GamepadButton::South); }},
        {"left stick and A",
         [this] {
             using Kind = Engine::DeviceEvent::Kind;
             const int y = static_cast<int>(Engine::GamepadAxis::LeftY);
             // The stick is pushed for two frames and then returned to 0, so one call makes one
             // move and the next call starts from rest.
             Script().Queue(Next(), Engine::DeviceEvent::Pad(Kind::PadAxis, kPad, y, -0.9f));
             Frames(2);
             Script().Queue(Next(), Engine::DeviceEvent::Pad(Kind::PadAxis, kPad, y, 0.0f));
             Frames(1);
         },
         [this] { Pad(GamepadButton::South); }},
    };
    // Plugged in once for all three passes, the keyboard one included; the type must stay TOUCH
    // throughout.
    PlugPad();
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        EXPECT_EQ(ControllerManager::GetControllerType(), ControllerType::TOUCH);
        // Reset for each pass, as the check below expects exactly one press.
        validated = 0;
        manager->Open<UIWindowInfo>();
        Frames(1);
        Frames(1);
        ASSERT_EQ(Selected(), nullptr);
        // Nothing is selected yet, so this submit is used up by selecting the default entry; only
        // the second one presses it.
        device.submit();
        EXPECT_EQ(Selected(), Object("MainMenuCanvas/Windows/WindowInfo/Validate")) << "selected, not pressed";
        EXPECT_EQ(validated, 0);
        device.submit();
        EXPECT_EQ(validated, 1);

        // Opened without closing the info window first; the manager does that, and the selection
        // goes with it.
        manager->Open<UIWindowNewGame>();
        Frames(1);
        Frames(1);
        EXPECT_EQ(Selected(), nullptr) << "the closed window's entry gave up the selection";
        device.down();
        EXPECT_EQ(Selected(), NewGameRow("Difficulties/Difficulty2")) << "the first move selects the default entry";
        device.down();
        EXPECT_EQ(Selected(), NewGameRow("SkipTutorial")) << (Selected() ? Selected()->Name() : "none");
        // The window keeps its record between openings: each submit flips the toggle.
        const bool before = NewGameRow("SkipTutorial")->GetComponent<Engine::Toggle>()->IsOn();
        device.submit();
        EXPECT_NE(NewGameRow("SkipTutorial")->GetComponent<Engine::Toggle>()->IsOn(), before);
        // Leaves no window open, so the next device again starts with nothing selected.
        manager->Close();
        Frames(1);
    }
}

// What is tested: the device manager of the configuration scene over the real menu windows.
// Actions: wake it (it forces touch), lift the override, press a pad button over the open
// window, then move the mouse away.
// Expected end state: the pad takes over and focuses the window entry nearest to the pointer;
// the mouse takes back once it has moved 10 px; each change is announced.
TEST_F(MenuDevicesTest, APadTakesOverFromTheMouseAndFocusesTheEntryNearestThePointer)
{
    std::vector<ControllerType> announced;
    // A handler is an object paired with one of its methods, so the recording is done by a small
    // local type that writes into announced.
    struct Watch {
        std::vector<ControllerType>* seen;
        void Heard(ControllerType type) { seen->push_back(type); }
    } watch{&announced};
    // Registered before the component is created, so the change to TOUCH made while it wakes is
    // recorded as the first entry.
    ControllerManager::AddControllerTypeChangeEvent({&watch, &Watch::Heard});
    scene->CreateGameObject("Devices")->AddComponent<ControllerManager>();
    EXPECT_EQ(ControllerManager::GetControllerType(), ControllerType::TOUCH) << "forced as it wakes";
    // Brings the type back to MOUSE without an announcement and keeps the handler: the final list
    // goes straight from TOUCH to GAMEPAD.
    ControllerManager::ResetForTests();
    manager->Open<UIWindowInfo>();
    Frames(1);
    EXPECT_EQ(ControllerManager::Player(), nullptr) << "no gamepad connected";
    PlugPad();
    EXPECT_NE(ControllerManager::Player(), nullptr);
    EXPECT_EQ(ControllerManager::GetControllerType(), ControllerType::MOUSE) << "plugging is not using";

    Engine::GameObject* validate = Object("MainMenuCanvas/Windows/WindowInfo/Validate");
    const glm::vec2 at = validate->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    // Puts the pointer 30 px from the centre of Validate, so that this entry is the nearest when
    // the pad takes over.
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo(at + glm::vec2(0.0f, -30.0f)));
    Frames(1);
    // North is used because it is not the submit button: the entry gets selected through the
    // takeover itself.
    Pad(GamepadButton::North);
    EXPECT_EQ(ControllerManager::GetControllerType(), ControllerType::GAMEPAD);
    EXPECT_EQ(Selected(), validate);
    // From -30 to -20 is a move of exactly 10 px, the smallest that gives control back to the
    // mouse.
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo(at + glm::vec2(0.0f, -20.0f)));
    Frames(1);
    EXPECT_EQ(ControllerManager::GetControllerType(), ControllerType::MOUSE);
    EXPECT_THAT(announced, ElementsAre(ControllerType::TOUCH, ControllerType::GAMEPAD, ControllerType::MOUSE));
}

TEST_F(MenuDevicesTest, GamepadFocusIsGivenOnlyUnderTheGamepadType)
{
    Engine::GameObject* validate = Object("MainMenuCanvas/Windows/WindowInfo/Validate");
    manager->Open<UIWindowInfo>();
    Frames(1);
    Frames(1);
    // Under these two types the request is ignored, even with a delay of 0 and an open window.
    for (ControllerType type : {ControllerType::TOUCH, ControllerType::MOUSE}) {
        ControllerManager::SetOverrideControllerType(type);
        ControllerManager::SetSelectedObject(validate, 0);
        EXPECT_EQ(Selected(), nullptr) << static_cast<int>(type);
    }

    ControllerManager::SetOverrideControllerType(ControllerType::GAMEPAD);
    // A null object is accepted and simply leaves nothing selected.
    ControllerManager::SetSelectedObject(nullptr, 0);
    EXPECT_EQ(Selected(), nullptr);
    ControllerManager::SetSelectedObject(validate, 0);
    EXPECT_EQ(Selected(), validate) << "at once";
    EXPECT_EQ(validate->GetComponent<Engine::Selectable>()->CurrentState(), Engine::Selectable::State::Selected)
        << "its select event ran";

    // The second argument is a delay in frames. With 2 the present selection is dropped at once,
    // is still empty after one frame, and the entry is selected after the second.
    ControllerManager::SetSelectedObject(validate, 2);
    EXPECT_EQ(Selected(), nullptr) << "cleared first";
    Frames(1);
    EXPECT_EQ(Selected(), nullptr);
    Frames(1);
    EXPECT_EQ(Selected(), validate) << "two frames later";

    // Windows give their default entry the focus as they open, and hand it back as they close.
    manager->Close();
    Frames(1);
    // With the event system's own first object cleared, the focus found below has to come from the
    // window that opens.
    events->SetFirstSelectedGameObject(nullptr);
    manager->Open<UIWindowNewGame>();
    Frames(1);
    Frames(1);
    EXPECT_EQ(Selected(), NewGameRow("Difficulties/Difficulty2"));
    manager->Close();
    Frames(1);
    EXPECT_EQ(Selected(), nullptr);

    // The legend: set up when set (its one skin joins the device change; only opening shows
    // it), cleared with none.
    auto* legend = scene->CreateGameObject("Legend")->AddComponent<ControllerHelper>();
    // Made inactive first, so the later check can tell that setting the legend does not switch it
    // on.
    legend->GetGameObject()->SetActive(false);
    // Compared as a difference, since handlers registered elsewhere may already be in the count.
    const std::size_t handlers = ControllerManager::ControllerTypeChangeHandlerCount();
    ControllerManager::SetControllerHelper(legend);
    EXPECT_EQ(ControllerManager::GetControllerHelper(), legend);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), handlers + 1);
    EXPECT_FALSE(legend->GetGameObject()->ActiveSelf());
    ControllerManager::SetControllerHelper(nullptr);
    EXPECT_EQ(ControllerManager::GetControllerHelper(), nullptr);
}

} // namespace
} // namespace MenuTests
