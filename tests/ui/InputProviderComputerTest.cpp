/*
 * Drives an InputProviderComputer through scripted device events and compares the input codes it
 * raises, as exact ordered lists, with the expected ones. The fixture builds a headless
 * application, listens to the provider's two static events and writes what it hears into one list.
 * A test hands events to Frame, which queues them, ticks the application, empties the list and
 * lets the provider speak once. Device state lasts from one Frame to the next, so the order of the
 * calls within a test is part of what is checked. The controller type and the key bindings are
 * static, so tests that change them put them back.
 */
#include "platform/scene/SceneTestSupport.h"

#include "config/GameConfigKeyBinding.h"

#include "framework/input/InputEnum.h"
#include "framework/input/InputProvider.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "framework/input/InputManager.h"
#include "platform/ui/InputModuleSettings.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::DeviceEvent;
using Brasswick::Engine::KeyCode;
using Brasswick::Input::InputProvider;
using RAW = Brasswick::Input::InputEnum::RAW;
using Kind = DeviceEvent::Kind;
using Type = ControllerManager::CONTROLLER_TYPE;

// The provider over the real devices of a headless application, scripted a frame at a time;
// every code it raises is written down as "<code>" or "<code>=<value>", then "/ui" when the
// over-UI flag came with it.
class InputProviderComputerTest : public ::testing::Test {
protected:
    // Listeners are attached before Init, so a code raised as early as Init would be heard; Frame
    // empties the list before it collects, so such a code would not reach an expectation.
    InputProviderComputerTest()
    {
        Brasswick::Engine::Screen::Reset();
        // Comes before the application is built, so its constructor already runs with the data
        // directory inside the temporary folder.
        Brasswick::Engine::Paths::SetDataDirOverride(folder.Path() / "data");
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        Brasswick::Engine::Screen::SetResolution(1280, 720, false);
        Brasswick::Engine::Screen::Resized(1280, 720);
        scene = app->Scenes().CreateScene("Input");
        // The override is static and outlives the fixture, so it is set here as well as in the
        // destructor; a test starts with the mouse whatever ran before it.
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        // The handler captures this and is held by a static event, so it must be dropped before
        // the fixture dies.
        InputProvider::OnInputAction.Listen(InputProvider::ActionHandler([this](RAW raw, bool overUi) {
            heard.push_back(std::to_string(static_cast<int>(raw)) + (overUi ? "/ui" : ""));
        }));
        InputProvider::OnInputRange.Listen(InputProvider::RangeHandler([this](RAW raw, float value, bool overUi) {
            // The value is multiplied by 100 and cut towards zero, which keeps the comparison
            // textual: a pointer x of 640 becomes "64000%", a value of 0.1 becomes "10%", and
            // anything below 0.01 shows as "0%".
            std::string value100 = std::to_string(static_cast<int>(value * 100.0f));
            heard.push_back(std::to_string(static_cast<int>(raw)) + "=" + value100 + "%" + (overUi ? "/ui" : ""));
        }));
        provider.Init();
    }
    // Undoes the constructor's static changes. The listeners go first, then the application, and
    // only then is the data directory override lifted, so the application is destroyed while its
    // data still resolves to the temporary folder.
    ~InputProviderComputerTest() override
    {
        // Clean takes no handler to remove: it also drops the extra listener a test may have
        // added, whose captured locals are gone by now.
        InputProvider::OnInputAction.Clean();
        InputProvider::OnInputRange.Clean();
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        app.reset();
        Brasswick::Engine::Paths::SetDataDirOverride({});
        Brasswick::Engine::Screen::Reset();
    }

    // Applies the events in the next frame, then lets the provider raise that frame's codes.
    std::vector<std::string> Frame(const std::vector<DeviceEvent>& events)
    {
        for (const DeviceEvent& event : events) {
            // The frame number is the one the Tick below will run; queued under the current
            // number, the events would belong to a frame that has already begun.
            app->Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1, event);
        }
        app->Tick();
        // Cleared after the tick and before ProvideInput, so the returned list holds just what
        // this one call raised. The caller gets a copy, so later frames do not change it.
        heard.clear();
        provider.ProvideInput();
        return heard;
    }

    // A 1280x720 overlay canvas and its event system, with a 100 px square at the origin on
    // the named layer.
    std::vector<Brasswick::Engine::GameObject*> AddUiSquare(const std::string& layer)
    {
        // Builds canvas, event system and square afresh at each call, so a test that calls it
        // repeatedly destroys the returned objects in between.
        GameObject* canvasObject = scene->CreateGameObject("Canvas");
        canvasObject->AddComponent<Brasswick::Engine::RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
        canvasObject->AddComponent<Brasswick::Engine::Canvas>();
        canvasObject->AddComponent<Brasswick::Engine::GraphicRaycaster>();
        GameObject* eventSystem = scene->CreateGameObject("EventSystem");
        eventSystem->AddComponent<Brasswick::Engine::EventSystem>();
        GameObject* square = canvasObject->CreateChild("Square");
        auto* rect = square->AddComponent<Brasswick::Engine::RectTransform>();
        rect->SetSizeDelta({100.0f, 100.0f});
        // With both anchors and the pivot at zero, the square spans 0 to 100 on both axes from the
        // canvas corner, so the tests' pointer position (50, 50) lies in its middle.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        // The square needs a graphic for the raycaster to hit; a bare RectTransform draws nothing.
        square->AddComponent<Brasswick::Engine::Image>();
        square->SetLayer(app->Physics().Layers().NameToLayer(layer));
        // Index 0 is the canvas and index 1 the event system. The square is not in the list; reach
        // it through the canvas with FindChild("Square").
        return {canvasObject, eventSystem};
    }

    using GameObject = Brasswick::Engine::GameObject;

    // Declared before the application so that it is destroyed after it, as members are destroyed
    // in reverse order.
    TemporaryFolder folder;
    std::unique_ptr<Brasswick::Engine::Application> app;
    // Not owned here: it comes from the application's scene manager and must not be used once app
    // is reset.
    Brasswick::Engine::Scene* scene = nullptr;
    InputProviderComputer provider;
    // Shared by both listeners, so actions and ranges are kept in the one order in which they were
    // raised.
    std::vector<std::string> heard;
};

TEST_F(InputProviderComputerTest, MouseAndKeyboardCodesComeInTheirOrderBetweenTheFrames)
{
    // Everything goes down in a single frame, so the expected list fixes the order of the codes
    // among themselves, which is not the order of the events: Escape is queued before Tab, yet
    // Tab's 59 comes before Escape's 54.
    const DeviceEvent press[] = {
        DeviceEvent::MouseMoveTo({640.0f, 360.0f}), DeviceEvent::MouseButton(0, true, {640.0f, 360.0f}),
        DeviceEvent::MouseButton(2, true, {640.0f, 360.0f}), DeviceEvent::Key(KeyCode::LeftShift, true),
        DeviceEvent::Key(KeyCode::Alpha1, true), DeviceEvent::Key(KeyCode::KeypadPlus, true),
        DeviceEvent::Key(KeyCode::Escape, true), DeviceEvent::Key(KeyCode::Backspace, true),
        DeviceEvent::Key(KeyCode::Tab, true), DeviceEvent::Key(KeyCode::Space, true),
        DeviceEvent::Key(KeyCode::E, true), DeviceEvent::Key(KeyCode::A, true), DeviceEvent::Key(KeyCode::W, true),
        DeviceEvent::Wheel(1.0f),
    };
    // Alpha1 is both the first event option and the melee attack: both codes, in table order.
    EXPECT_EQ(Frame({std::begin(press), std::end(press)}),
              (std::vector<std::string>{"63", "64", "36", "37", "42", "43", "45", "48", "50", "52", "59", "60", "54",
                                        "62", "76", "67", "56", "57", "34=64000%", "35=36000%", "49=10%", "65"}));
    // With no new events the press codes vanish and the held ones stay: the left button gave 36
    // and 37, now just 37, and the middle one gave 42 and 43, now just 43. Pointer and wheel
    // ranges are still raised, the wheel back at 0 after its one frame.
    EXPECT_EQ(Frame({}), (std::vector<std::string>{"63", "64", "37", "43", "45", "48", "62", "57", "34=64000%",
                                                   "35=36000%", "49=0%", "65"}))
        << "held only";
    // Alpha1, Backspace, Tab and E are left out on purpose or not released here, and they add
    // nothing to the frame below, so a key that stays down does not by itself repeat its code.
    const DeviceEvent release[] = {
        DeviceEvent::MouseButton(0, false, {640.0f, 360.0f}), DeviceEvent::MouseButton(2, false, {640.0f, 360.0f}),
        DeviceEvent::Key(KeyCode::LeftShift, false), DeviceEvent::Key(KeyCode::Escape, false),
        DeviceEvent::Key(KeyCode::Space, false), DeviceEvent::Key(KeyCode::W, false),
        DeviceEvent::Key(KeyCode::A, false), DeviceEvent::Key(KeyCode::KeypadPlus, false),
    };
    // The buttons end with their release codes, 38 for the left and 44 for the middle, and the
    // held codes 37 and 43 are gone in the same frame.
    EXPECT_EQ(Frame({std::begin(release), std::end(release)}),
              (std::vector<std::string>{"63", "64", "38", "44", "53", "55", "58", "34=64000%", "35=36000%", "49=0%", "65"}));
}

TEST_F(InputProviderComputerTest, OverTheUiEveryCodeButTheWheelCarriesTheFlag)
{
    // The two cases differ in nothing but the layer of the square under the pointer, so the flag
    // can be put down to the layer alone.
    struct Case {
        const char* name;
        const char* layer;
        bool overUi;
    };
    const Case cases[] = {{"a square of the UI layer", "UI", true}, {"a square of another layer", "Default", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GameObject*> ui = AddUiSquare(c.layer);
        const std::string flag = c.overUi ? "/ui" : "";
        // Code 49, the wheel, is written without the flag even in the UI case. The right button
        // gives 39 and 40 in its press frame, and the pointer at 50 reads as "5000%".
        EXPECT_EQ(Frame({DeviceEvent::MouseMoveTo({50.0f, 50.0f}), DeviceEvent::MouseButton(1, true, {50.0f, 50.0f}),
                         DeviceEvent::Key(KeyCode::D, true)}),
                  (std::vector<std::string>{"63" + flag, "64" + flag, "39" + flag, "40" + flag, "47" + flag,
                                            "34=5000%" + flag, "35=5000%" + flag, "49=0%", "65" + flag}));
        // Lets go of button and key so that the next case begins with a real press and gets code
        // 39 again. The returned codes are not checked.
        Frame({DeviceEvent::MouseButton(1, false, {50.0f, 50.0f}), DeviceEvent::Key(KeyCode::D, false)});
        // Removes canvas and event system before the next pass adds its own pair, and leaves none
        // for the check after the loop.
        for (GameObject* object : ui) GameObject::DestroyImmediate(object);
    }
    // No event moved the pointer after the loop, so it still stands at (50, 50), where the square
    // used to be.
    EXPECT_EQ(Frame({}), (std::vector<std::string>{"63", "64", "34=5000%", "35=5000%", "49=0%", "65"}))
        << "no event system: never over the UI";
}

TEST_F(InputProviderComputerTest, TheOverUiFlagIsWorkedOutOnceAFrame)
{
    const std::vector<GameObject*> ui = AddUiSquare("UI");
    // Looked up through the canvas, as AddUiSquare does not return the square itself.
    GameObject* square = ui[0]->FindChild("Square");
    ASSERT_NE(square, nullptr);
    // A handler that takes the square off the UI layer mid-frame: the frame keeps its flag.
    InputProvider::OnInputAction.Listen(InputProvider::ActionHandler([&](RAW raw, bool) {
        // Runs inside ProvideInput, between two codes of the same frame. If the flag were worked
        // out per code, those after this point would lose their "/ui".
        if (raw == RAW::UPDATE) square->SetLayer(app->Physics().Layers().NameToLayer("Default"));
    }));
    // The flag lasts to the closing 65 although the square has left the UI layer by the end of the
    // frame; 49 lacks it here as in other frames.
    EXPECT_EQ(Frame({DeviceEvent::MouseMoveTo({50.0f, 50.0f}), DeviceEvent::MouseButton(0, true, {50.0f, 50.0f})}),
              (std::vector<std::string>{"63/ui", "64/ui", "36/ui", "37/ui", "34=5000%/ui", "35=5000%/ui", "49=0%",
                                        "65/ui"}));
    // The left button is still down, hence 37 without 36, and the flag is worked out anew from the
    // changed layer.
    EXPECT_EQ(Frame({}), (std::vector<std::string>{"63", "64", "37", "34=5000%", "35=5000%", "49=0%", "65"}))
        << "the next frame sees the square gone from the UI";
}

TEST_F(InputProviderComputerTest, WithTheGamepadThePadSpeaksWithoutTheFlagAndTheMouseIsSilent)
{
    // The pointer is put over this square below, so a pad code without "/ui" shows that the flag
    // is left off and not merely false.
    AddUiSquare("UI");
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    const int pad = 1;
    // Builds a press or release event for the one pad of this test; the button travels as a plain
    // int.
    const auto button = [&](Brasswick::Engine::GamepadButton b, bool down) {
        return DeviceEvent::Pad(down ? Kind::PadButtonDown : Kind::PadButtonUp, pad, static_cast<int>(b));
    };
    // The mouse moves and presses in this frame, yet 36, 37, 34, 35 and 49 are all missing. The
    // Tab key is still heard as 59 and carries the flag, like the framing codes. The pad part
    // starts with the sticks, where LeftX at 1.0 reads "0=100%", then the buttons, then 6 for the
    // submit that South also stands for.
    EXPECT_EQ(Frame({DeviceEvent::Pad(Kind::PadAdded, pad), DeviceEvent::MouseMoveTo({50.0f, 50.0f}),
                     DeviceEvent::MouseButton(0, true, {50.0f, 50.0f}),
                     DeviceEvent::Pad(Kind::PadAxis, pad, static_cast<int>(Brasswick::Engine::GamepadAxis::LeftX), 1.0f),
                     button(Brasswick::Engine::GamepadButton::South, true),
                     button(Brasswick::Engine::GamepadButton::RightTrigger, true),
                     button(Brasswick::Engine::GamepadButton::DpadLeft, true),
                     DeviceEvent::Key(KeyCode::Tab, true)}),
              (std::vector<std::string>{"63/ui", "64/ui", "59/ui", "0=100%", "1=0%", "2", "3=0%", "4=0%", "5", "12",
                                        "26", "32", "6", "65/ui"}));
    // South and the right trigger have release codes, 13 and 27, while the d-pad has none. The
    // stick stays at 100% because no axis event has brought it back, and 7 closes the submit.
    EXPECT_EQ(Frame({button(Brasswick::Engine::GamepadButton::South, false),
                     button(Brasswick::Engine::GamepadButton::RightTrigger, false),
                     button(Brasswick::Engine::GamepadButton::DpadLeft, false)}),
              (std::vector<std::string>{"63/ui", "64/ui", "0=100%", "1=0%", "2", "3=0%", "4=0%", "5", "13", "27",
                                        "7", "65/ui"}));
    // The left button went down while the pad was in charge and unheard; its release under touch
    // still gives 38.
    ControllerManager::SetOverrideControllerType(Type::TOUCH);
    EXPECT_EQ(Frame({DeviceEvent::MouseButton(0, false, {50.0f, 50.0f})}),
              (std::vector<std::string>{"63/ui", "64/ui", "38/ui", "34=5000%/ui", "35=5000%/ui", "49=0%", "65/ui"}))
        << "touch reads the pointer, not the pad";
}

// The pad's codes of a frame, without the framing codes and the stick positions raised every
// pad frame.
std::vector<std::string> PadButtonsOf(const std::vector<std::string>& codes)
{
    // Matched as whole strings, so just the resting values are dropped: "0=100%" from a pushed
    // stick or "63/ui" from a frame over the UI would be kept and fail the comparison.
    static const std::vector<std::string> everyFrame = {"63", "64", "65", "0=0%", "1=0%", "2", "3=0%", "4=0%", "5"};
    std::vector<std::string> kept;
    for (const std::string& code : codes) {
        if (std::find(everyFrame.begin(), everyFrame.end(), code) == everyFrame.end()) kept.push_back(code);
    }
    return kept;
}

// Adds a connected pad and the gamepad type to the base fixture, whose constructor has finished by
// then, so Frame can already be used in this one.
class InputProviderComputerPadTest : public InputProviderComputerTest {
protected:
    InputProviderComputerPadTest()
    {
        ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
        // The pad is added in a frame of its own, so it is already connected when a test sends its
        // first button.
        Frame({DeviceEvent::Pad(Kind::PadAdded, kPad)});
    }
    // Lifts the static model override that a test may have set. It runs before the base
    // destructor, so the application still exists.
    ~InputProviderComputerPadTest() override { ControllerManager::SetGamepadTypeOverride(std::nullopt); }

    static DeviceEvent Button(Brasswick::Engine::GamepadButton button, bool down)
    {
        return DeviceEvent::Pad(down ? Kind::PadButtonDown : Kind::PadButtonUp, kPad, static_cast<int>(button));
    }
    // The same id must be used for adding the pad and for its buttons.
    static constexpr int kPad = 1;
};

// What is tested: the pad's submit and cancel reach the mission as their own codes, after the
// button codes, from the input map's two UI actions, which the keys share.
// Actions: press and release each button or key, a frame each.
// Expected: each frame's codes, submit and cancel never together.
TEST_F(InputProviderComputerPadTest, SubmitAndCancelComeFromTheMapsUiActionsAfterTheButtons)
{
    using Brasswick::Engine::GamepadButton;
    // These are the ids used when no pad model has been chosen; a known model replaces them with
    // those of its face buttons.
    EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::ACTION::SUBMIT), 21);
    EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::ACTION::CANCEL), 22);
    // The cases are steps of one sequence, not independent runs: an "up" relies on the "down"
    // before it, so they cannot be reordered or taken out singly.
    struct Case {
        const char* name;
        DeviceEvent event;
        std::vector<std::string> codes;
    };
    // South gives its button code 12 and then submit 6, whereas Return and keypad Enter give
    // submit alone. Escape gives its own key code 54 and then cancel 8. Releasing the d-pad and
    // pressing a stick button raise nothing.
    const Case cases[] = {
        {"South down", Button(GamepadButton::South, true), {"12", "6"}},
        {"South up", Button(GamepadButton::South, false), {"13", "7"}},
        {"East down", Button(GamepadButton::East, true), {"14", "8"}},
        {"East up", Button(GamepadButton::East, false), {"15", "9"}},
        {"d-pad down", Button(GamepadButton::DpadDown, true), {"31"}},
        {"d-pad up", Button(GamepadButton::DpadDown, false), {}},
        {"stick buttons", Button(GamepadButton::LeftStick, true), {}},
        {"stick buttons up", Button(GamepadButton::LeftStick, false), {}},
        {"Return down", DeviceEvent::Key(KeyCode::Return, true), {"6"}},
        {"Return up", DeviceEvent::Key(KeyCode::Return, false), {"7"}},
        {"keypad Enter down", DeviceEvent::Key(KeyCode::KeypadEnter, true), {"6"}},
        {"keypad Enter up", DeviceEvent::Key(KeyCode::KeypadEnter, false), {"7"}},
        {"Escape down", DeviceEvent::Key(KeyCode::Escape, true), {"54", "8"}},
        {"Escape up", DeviceEvent::Key(KeyCode::Escape, false), {"55", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PadButtonsOf(Frame({c.event})), c.codes);
    }
}

TEST_F(InputProviderComputerPadTest, AKnownModelPutsSubmitAndCancelOnItsOwnFaceButtons)
{
    using Brasswick::Engine::GamepadButton;
    using Model = ControllerManager::GAMEPAD_TYPE;
    // Needed for its event system, whose module settings are read below. The square is on the
    // Default layer so that no code gets "/ui", which PadButtonsOf would not filter out.
    AddUiSquare("Default");
    struct Case {
        Model model;
        int submit;
        int cancel;
        std::vector<std::string> south;
    };
    // Id 2 goes with South and id 3 with East. On SWITCH the two are exchanged, so the same South
    // press gives 12 as before but then 8, cancel, in place of 6. UNKNOWN falls back to the map's
    // own UI actions 21 and 22.
    const Case cases[] = {
        {Model::XBOX, 2, 3, {"12", "6"}},
        {Model::PS4, 2, 3, {"12", "6"}},
        {Model::SWITCH, 3, 2, {"12", "8"}},
        {Model::UNKNOWN, 21, 22, {"12", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        ControllerManager::SetGamepadTypeOverride(c.model);
        EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::ACTION::SUBMIT), c.submit);
        EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::ACTION::CANCEL), c.cancel);
        // Called after the model is chosen, because the event system's module is expected to hold
        // that model's ids right afterwards.
        ControllerManager::SetControllerType(Type::GAMEPAD);
        const Brasswick::Engine::InputModuleSettings& module = Brasswick::Engine::EventSystem::Current()->Settings();
        EXPECT_EQ(module.submitActionId, c.submit);
        EXPECT_EQ(module.cancelActionId, c.cancel);
        EXPECT_EQ(PadButtonsOf(Frame({Button(GamepadButton::South, true)})), c.south);
        // Releases South so that the next model sees a new press; without it the button would
        // already be down.
        Frame({Button(GamepadButton::South, false)});
    }
    EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::ACTION::NONE), 0);
}

TEST_F(InputProviderComputerPadTest, AMapWithoutSubmitLeavesItSilentNamedOnceAndTheRestComes)
{
    using Brasswick::Engine::GamepadButton;
    // Starts before the map is loaded, so a warning from the loading would be counted together
    // with those from the frames.
    LogCapture log;
    // Keeps the ids of both face buttons and of cancel, 22, but has no entry for submit, 21.
    const std::string map = R"({ "actions": [
        { "id": 2, "name": "ACTION_BOTTOM_ROW_1", "gamepad": "South" },
        { "id": 3, "name": "ACTION_BOTTOM_ROW_2", "gamepad": "East" },
        { "id": 22, "name": "CANCEL", "gamepad": "East" } ] })";
    // The map loads with an empty result even though submit is absent; the gap shows up as a
    // warning and not here.
    EXPECT_TRUE(app->Input().Mapping().LoadText(map, "test map").empty());
    // South yields just its button code 12, with no 6 after it, while East keeps both 14 and
    // cancel 8.
    EXPECT_EQ(PadButtonsOf(Frame({Button(GamepadButton::South, true), Button(GamepadButton::East, true)})),
              (std::vector<std::string>{"12", "14", "8"}));
    EXPECT_EQ(PadButtonsOf(Frame({Button(GamepadButton::South, false)})), (std::vector<std::string>{"13"}));
    // Counted after two frames that both involve South, so the warning is given once and not per
    // frame.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"SUBMIT"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"CANCEL"}), 0);
}

TEST_F(InputProviderComputerPadTest, SwitchedOffTheProviderRaisesNothingNotEvenTheFramingCodes)
{
    // A second provider, run by the input manager. The events are static, so its codes land in the
    // same list as those of the fixture's own provider.
    auto shared = std::make_shared<InputProviderComputer>();
    Brasswick::Input::InputManager::Initialize(nullptr, std::make_shared<InputConfigCindral>(), shared);
    Brasswick::Input::InputManager::SetProviderActive(false);
    // Puts South and Tab down so that there is something to raise. Frame also runs the fixture's
    // own provider, which the switch does not touch, so its codes are cleared next.
    Frame({Button(Brasswick::Engine::GamepadButton::South, true), DeviceEvent::Key(KeyCode::Tab, true)});
    heard.clear();
    Brasswick::Input::InputManager::Update(1.0f / 30.0f);
    EXPECT_TRUE(heard.empty());
    // No tick lies between the two updates, so the device state is the same and only the switch
    // differs; the framing codes 63 and 65 enclose the list again.
    Brasswick::Input::InputManager::SetProviderActive(true);
    Brasswick::Input::InputManager::Update(1.0f / 30.0f);
    EXPECT_EQ(heard.front(), "63");
    EXPECT_EQ(heard.back(), "65");
    // The manager is static and was given the shared provider, so it is shut down before the
    // fixture takes the application away.
    Brasswick::Input::InputManager::Destroy();
}

TEST_F(InputProviderComputerTest, WithTouchTheFirstFingerIsTheLeftButtonAndThePointer)
{
    ControllerManager::SetOverrideControllerType(Type::TOUCH);
    // Parks the mouse far from the finger, so the positions below show which of the two is being
    // read.
    Frame({DeviceEvent::MouseMoveTo({500.0f, 500.0f})});
    // The touch is numbered 3, not 0: it counts as the first finger because no other is down. It
    // gives the left button's 36 and 37, and its position (30, 40) reads as 3000% and 4000%.
    EXPECT_EQ(Frame({DeviceEvent::Touch(Kind::TouchDown, 3, {30.0f, 40.0f})}),
              (std::vector<std::string>{"63", "64", "36", "37", "34=3000%", "35=4000%", "49=0%", "65"}));
    EXPECT_EQ(Frame({DeviceEvent::Touch(Kind::TouchMove, 3, {31.0f, 40.0f})}),
              (std::vector<std::string>{"63", "64", "37", "34=3100%", "35=4000%", "49=0%", "65"}));
    // The release frame still reports the finger's last place, 31 and 40; the mouse position
    // returns one frame later.
    EXPECT_EQ(Frame({DeviceEvent::Touch(Kind::TouchUp, 3, {31.0f, 40.0f})}),
              (std::vector<std::string>{"63", "64", "38", "34=3100%", "35=4000%", "49=0%", "65"}));
    EXPECT_EQ(Frame({}), (std::vector<std::string>{"63", "64", "34=50000%", "35=50000%", "49=0%", "65"}))
        << "no finger: the mouse again";
}

TEST_F(InputProviderComputerTest, ARebindKeyRaisesTheActionsCodeAndTheOldKeyNoLonger)
{
    using Action = InputProviderComputer::GameAction;
    // Taken from the enum, since this test is about whether a code appears at all and not about
    // its number or place.
    const std::string panUp = std::to_string(static_cast<int>(RAW::CAMERA_PAN_UP));
    const std::string delayEndTurn = std::to_string(static_cast<int>(RAW::DELAY_END_TURN));
    const auto has = [](const std::vector<std::string>& codes, const std::string& code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    Cindral::Boot::GameConfigKeyBinding::SetKeyCode(Action::PanCameraUp, KeyCode::UpArrow, false);
    Cindral::Boot::GameConfigKeyBinding::SetKeyCode(Action::ActionDelayEndTurn, KeyCode::None, false);

    // W and Backspace are the default keys of the two actions, so they would raise both codes if
    // the new bindings were ignored.
    const std::vector<std::string> oldKeys =
        Frame({DeviceEvent::Key(KeyCode::W, true), DeviceEvent::Key(KeyCode::Backspace, true)});
    EXPECT_FALSE(has(oldKeys, panUp));
    EXPECT_FALSE(has(oldKeys, delayEndTurn)) << "an action bound to no key is never raised";
    Frame({DeviceEvent::Key(KeyCode::W, false), DeviceEvent::Key(KeyCode::Backspace, false)});
    EXPECT_TRUE(has(Frame({DeviceEvent::Key(KeyCode::UpArrow, true)}), panUp));

    // The bindings are static and would otherwise carry over into later tests.
    Cindral::Boot::GameConfigKeyBinding::SetToDefault();
}

TEST(InputProviderComputerKeys, KeyBoundCodesReadThePlayersBindings)
{
    // The program's settings store is a temporary one (SettingsFolderSetup.cpp).
    Brasswick::Engine::PlayerPrefs::Store().DeleteAll();
    // The bindings are cached, so emptying the store is not enough: the cache has to go too before
    // KeyFor shows the defaults.
    Cindral::Boot::GameConfigKeyBinding::ClearCacheForTests();
    using Action = InputProviderComputer::GameAction;
    struct Case {
        Action action;
        int key;
    };
    // Some keys serve two actions: 49 is both the melee attack and the first event option, 50 and
    // 51 the ranged attacks and the next two options. Count is no action and gives 0.
    const Case cases[] = {
        {Action::PanCameraUp, 119},       {Action::PanCameraDown, 115},     {Action::PanCameraLeft, 97},
        {Action::PanCameraRight, 100},    {Action::RotateCameraLeft, 113},  {Action::RotateCameraRight, 101},
        {Action::ActionAttackMelee, 49},  {Action::ActionAttackRange1, 50}, {Action::ActionAttackRange2, 51},
        {Action::ActionOrbdrone, 52},     {Action::ActionBackpack1, 53},    {Action::ActionBackpack2, 54},
        {Action::ActionTendrach1, 55},    {Action::ActionTendrach2, 56},    {Action::ActionSkill1, 57},
        {Action::ActionSkill2, 48},       {Action::ActionEventOption1, 49}, {Action::ActionEventOption2, 50},
        {Action::ActionEventOption3, 51}, {Action::ActionDelayEndTurn, 8},  {Action::ActionLumivell, 32},
        {Action::Count, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(InputProviderComputer::KeyFor(c.action)), c.key) << static_cast<int>(c.action);
    }
    // Changed after KeyFor has already answered for this action, so the check also shows that a
    // new binding replaces the value read before.
    Cindral::Boot::GameConfigKeyBinding::SetKeyCode(Action::PanCameraUp, KeyCode::UpArrow, false);
    EXPECT_EQ(InputProviderComputer::KeyFor(Action::PanCameraUp), KeyCode::UpArrow);

    Cindral::Boot::GameConfigKeyBinding::SetToDefault();
}

} // namespace
} // namespace Cindral::Dungeon::UI
