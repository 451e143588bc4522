// A pad player in the shipped menus: the settings of the main menu (the d-pad walks the focus,
// the stick slides a volume, A picks a quality level, B backs out) and a mission's pause menu.

#include "ExplorationRoadFixture.h"

#include "config/GameConfigSettings.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/window/Screen.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/UIWindowWarning.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/mission/UIManager.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"

#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::UI::UIWindow;
using Dungeon::UI::UIWindowInfo;
using Dungeon::UI::UIWindowSettingsConsole;

// The menu on a 1280x720 screen, driven by one pad through the platform's devices only.
class SettingsPadRoadTest : public MainMenuFixture {
protected:
    SettingsPadRoadTest()
    {
        Screen::SetResolution(1280, 720, false);
        Screen::Resized(1280, 720);
    }
    ~SettingsPadRoadTest() override { Screen::Reset(); }

    void StartWithPad()
    {
        StartMenu(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
        // Headless runs keep the scripted UI source; a window reads the devices like this.
        EventSystem::Current()->SetInputSource(&app->UIInput());
        Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 0));
        Tick();
    }
    ScriptedInput& Script() { return app->Input().Script(); }
    std::int64_t Next() const { return Time::FrameCount() + 1; }
    std::string Selected() const
    {
        const EventSystem* events = EventSystem::Current();
        GameObject* object = events ? events->CurrentSelectedGameObject() : nullptr;
        return object ? object->Name() : "<none>";
    }
    UIWindow* Current() const { return menu->windowManager->Current(); }
    GameObject* Window(const std::string& path) const
    {
        return Find("MainMenuTablet", ("MainMenuCanvas/Windows/" + path).c_str());
    }
    void Pad(GamepadButton button)
    {
        const int id = static_cast<int>(button);
        Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadButtonDown, 0, id));
        Script().Queue(Next() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonUp, 0, id));
        Tick(2);
    }
    // The left stick held sideways for some frames, then let go.
    void HoldStick(float x, int frames)
    {
        const int axis = static_cast<int>(GamepadAxis::LeftX);
        Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, 0, axis, x));
        Script().Queue(Next() + frames, DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, 0, axis, 0.0f));
        Tick(frames + 1);
    }
    // D-pad presses in one direction until `name` has the focus; the names passed on the way.
    std::vector<std::string> WalkTo(GamepadButton direction, const std::string& name)
    {
        std::vector<std::string> passed;
        for (int i = 0; i < 12 && Selected() != name; ++i) {
            Pad(direction);
            passed.push_back(Selected());
        }
        return passed;
    }
    Slider* MasterSlider() const
    {
        GameObject* object = Window("WindowSettingsConsole/VolumeMasterRow/VolumeMaster");
        return object ? object->GetComponent<Slider>() : nullptr;
    }
};

// What is tested: the settings the main menu opens, played with the pad alone.
// Actions: walk down to Settings and press A; walk down to the master volume and hold the stick
// left; press B; open the settings again, walk to the high quality level and press A, then A on
// the notice.
// Expected: the focus passes every row in order (the three quality levels, then the three
// volumes); the stick lowers the master volume, written to the store at once and kept on disk
// when B closes the window (one press, the focus back on the Settings entry); A turns the high
// level on once, stores it and shows the notice, whose A returns to the menu.
TEST_F(SettingsPadRoadTest, APadPlayerSlidesAVolumePicksAQualityAndBacksOut)
{
    StartWithPad();
    ASSERT_EQ(Selected(), "NewGame");
    WalkTo(GamepadButton::DpadDown, "Settings");
    ASSERT_EQ(Selected(), "Settings");
    Pad(GamepadButton::South);
    Tick(10);
    ASSERT_NE(dynamic_cast<UIWindowSettingsConsole*>(Current()), nullptr) << "A opened no settings";
    EXPECT_EQ(Selected(), "QualityLow") << "the window takes the focus";

    EXPECT_EQ(WalkTo(GamepadButton::DpadDown, "VolumeSfxRow"),
              (std::vector<std::string>{"QualityMedium", "QualityHigh", "VolumeMasterRow", "VolumeMusicRow", "VolumeSfxRow"}));
    EXPECT_EQ(WalkTo(GamepadButton::DpadDown, "Back"), std::vector<std::string>{"Back"});
    EXPECT_EQ(WalkTo(GamepadButton::DpadUp, "VolumeMasterRow"),
              (std::vector<std::string>{"VolumeSfxRow", "VolumeMusicRow", "VolumeMasterRow"}));

    Slider* slider = MasterSlider();
    ASSERT_NE(slider, nullptr);
    const float before = GameConfigSettings::VolumeMaster();
    EXPECT_FLOAT_EQ(slider->Value(), before);
    HoldStick(-1.0f, 15);
    const float lowered = GameConfigSettings::VolumeMaster();
    EXPECT_LT(lowered, before - 0.1f) << "the stick lowered the volume";
    EXPECT_GT(lowered, 0.0f) << "half a second of holding leaves some";
    EXPECT_FLOAT_EQ(slider->Value(), lowered);
    EXPECT_EQ(Selected(), "VolumeMasterRow") << "sideways the focus stays on the row";
    EXPECT_FLOAT_EQ(PlayerPrefs::Store().GetFloat("Settings_Volume_Master", -1.0f), lowered);

    Pad(GamepadButton::East);
    Tick(10);
    EXPECT_EQ(Current(), nullptr) << "B backed out of the settings";
    EXPECT_EQ(Selected(), "Settings") << "the focus is back on the entry";
    EXPECT_TRUE(GameConfigSettings::VolumeMaster() == lowered);
    PlayerPrefs::ResetForTests();
    PlayerPrefs::SetFolderForTests(folder.Path() / "prefs");
    EXPECT_FLOAT_EQ(PlayerPrefs::Store().GetFloat("Settings_Volume_Master", -1.0f), lowered) << "saved by closing";

    Pad(GamepadButton::South);
    Tick(10);
    ASSERT_NE(dynamic_cast<UIWindowSettingsConsole*>(Current()), nullptr);
    WalkTo(GamepadButton::DpadDown, "QualityHigh");
    ASSERT_EQ(Selected(), "QualityHigh");
    auto* high = Window("WindowSettingsConsole/QualityHigh")->GetComponent<Toggle>();
    ASSERT_FALSE(high->IsOn());
    Pad(GamepadButton::South);
    EXPECT_TRUE(high->IsOn()) << "one press, one flip";
    Tick(5);
    EXPECT_EQ(GameConfigSettings::StoredQuality(), 2);
    ASSERT_NE(dynamic_cast<UIWindowInfo*>(Current()), nullptr) << "the notice replaced the settings";
    Pad(GamepadButton::South);
    Tick(10);
    EXPECT_EQ(Current(), nullptr) << "A on the notice went back to the menu";
}


// What is tested: B as the pad's way out of each window the main menu opens.
// Actions: for each entry in turn, walk down to it with the d-pad, press A, then press B.
// Expected: A opens the entry's window; B closes it, once, and the focus is back on the entry.
TEST_F(SettingsPadRoadTest, BClosesEachWindowTheMenuOpens)
{
    StartWithPad();
    for (const char* entry : {"NewGame", "Load", "Settings", "Credits", "Artbook", "Soundtrack"}) {
        SCOPED_TRACE(entry);
        WalkTo(GamepadButton::DpadDown, entry);
        ASSERT_EQ(Selected(), entry);
        Pad(GamepadButton::South);
        Tick(10);
        ASSERT_NE(Current(), nullptr) << "A opened no window";
        Pad(GamepadButton::East);
        Tick(10);
        EXPECT_EQ(Current(), nullptr) << "B left the window open";
        EXPECT_EQ(Selected(), entry);
    }
}

// A mission played with the pad alone once its lines are read.
class PausePadRoadTest : public ExplorationRoadTest {
protected:
    // The pad plugged in and taken up: the game's device is the pad from now on (the fixture
    // forced the mouse to reach the mission).
    void PlugPad()
    {
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
        EventSystem::Current()->SetInputSource(&app->UIInput());
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 0));
        Tick();
    }
    void Pad(GamepadButton button)
    {
        const int id = static_cast<int>(button);
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonDown, 0, id));
        Script().Queue(Time::FrameCount() + 2, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonUp, 0, id));
        Tick(2);
    }
    std::string Selected() const
    {
        const EventSystem* events = EventSystem::Current();
        GameObject* object = events ? events->CurrentSelectedGameObject() : nullptr;
        return object ? object->Name() : "<none>";
    }
    // How many layers, the bottom one to the ninth, hold the mission's pause context.
    static int PauseLayers()
    {
        using Brasswick::GameSystems::Contexts::GameContextSystem;
        int count = 0;
        for (int layer = 0; layer <= 8; ++layer) {
            if (GameContextSystem::HasContext(Contexts::GameContextDungeonPauseMenu::Instance(), layer)) ++count;
        }
        return count;
    }
};

// What is tested: the pause menu of a shipped mission, played with the pad.
// Actions: launch the first mission and read its lines; plug a pad, press Start, walk down to
// Settings with the d-pad and press A; press B in the settings; walk down to Back to main menu,
// press A, then B; then B in the menu.
// Expected: Start opens the pause menu with the focus on Back to game; A on Settings opens the
// settings once, under the pause layer; B leaves them for the pause menu again; A on leaving
// asks first and B cancels the question, back to the menu; B there goes back to the game: the
// menu closed, the layer gone, the squad at rest.
TEST_F(PausePadRoadTest, StartPausesAPressesAMenuButtonAndBGoesBackToTheMission)
{
    using Dungeon::UI::UIWindowMenuPauseDungeon;
    ArriveOnTheShip();
    ASSERT_NE(LaunchTheFirstMission(), nullptr);
    ASSERT_GE(TickUntil([] { return StoryShown(); }, 600), 0) << "the map's lines never showed";
    ReadTheStory();
    ASSERT_GE(TickUntil([] { return Resting(); }, 300), 0);
    TickSeconds(1.0f);
    PlugPad();

    Pad(GamepadButton::Start);
    ASSERT_GE(TickUntil([] { return UIWindowMenuPauseDungeon::isDisplayed; }, 60), 0) << "Start opened no pause menu";
    TickSeconds(0.5f);
    auto* manager = Dungeon::UI::UIManager::windowManager.Get();
    ASSERT_NE(manager, nullptr);
    auto* pause = dynamic_cast<UIWindowMenuPauseDungeon*>(manager->Current());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(Selected(), "BackGame");

    for (int i = 0; i < 6 && Selected() != "Settings"; ++i) Pad(GamepadButton::DpadDown);
    ASSERT_EQ(Selected(), "Settings");
    int presses = 0;
    pause->GetGameObject()->FindChild("Settings")->GetComponent<Button>()->OnClick().AddListener([&presses] { ++presses; });
    Pad(GamepadButton::South);
    TickSeconds(0.5f);
    EXPECT_NE(dynamic_cast<UIWindowSettingsConsole*>(manager->Current()), nullptr) << "A pressed Settings";
    EXPECT_EQ(presses, 1) << "one press of A, one press of the button";
    EXPECT_EQ(PauseLayers(), 1) << "the pause layer stays under the settings";

    Pad(GamepadButton::East);
    TickSeconds(0.5f);
    EXPECT_EQ(manager->Current(), pause) << "B left the settings for the pause menu";
    EXPECT_TRUE(UIWindowMenuPauseDungeon::isDisplayed);

    for (int i = 0; i < 8 && Selected() != "BackMainMenu"; ++i) Pad(GamepadButton::DpadDown);
    ASSERT_EQ(Selected(), "BackMainMenu");
    Pad(GamepadButton::South);
    TickSeconds(0.5f);
    EXPECT_NE(dynamic_cast<Dungeon::UI::UIWindowWarning*>(manager->Current()), nullptr) << "A asked before leaving";
    Pad(GamepadButton::East);
    TickSeconds(0.5f);
    EXPECT_EQ(manager->Current(), pause) << "B cancelled the question";
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::dungeon) << "still in the mission";

    Pad(GamepadButton::East);
    ASSERT_GE(TickUntil([] { return !UIWindowMenuPauseDungeon::isDisplayed; }, 60), 0) << "B did not go back to the game";
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(PauseLayers(), 0);
    ASSERT_GE(TickUntil([] { return Resting(); }, 120), 0) << "the squad rests again";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
