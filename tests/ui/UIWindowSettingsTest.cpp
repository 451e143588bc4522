#include "MenuWindowsFixture.h"
#include "support/BrokenTemplates.h"

#include "config/GameConfigKeyBinding.h"
#include "config/GameConfigSettings.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/window/QualitySettings.h"
#include "ui/UIKeyBindingItem.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/contexts/GameContextMainMenuCredits.h"
#include "ui/contexts/GameContextSettings.h"

#include <cstdlib>
#include <functional>
#include <optional>

namespace MenuTests {
namespace {

using Cindral::Boot::GameConfigKeyBinding;
using Cindral::Boot::GameConfigSettings;
using Cindral::Dungeon::UI::UIKeyBindingItem;
using Cindral::Dungeon::UI::UIWindowInfo;
using Cindral::Dungeon::UI::UIWindowSettings;
using Cindral::Dungeon::UI::UIWindowSettingsConsole;
using Engine::KeyCode;
using Engine::PlayerPrefs;
using GameAction = GameConfigKeyBinding::GameAction;

int applied = 0;
void CountApply() { ++applied; }

// A settings store of its own in the test's folder, and a count of the applies.
class UIWindowSettingsTest : public MenuWindowsTest {
protected:
    UIWindowSettingsTest()
    {
        fs::create_directories(StoreFolder());
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetFolderForTests(StoreFolder());
        GameConfigKeyBinding::ClearCacheForTests();
        UIKeyBindingItem::aKeyIsWaiting = false;
        applied = 0;
        GameConfigSettings::OnSettingsApplied.Add(&CountApply);
        manager->Initialize();
        SetupWindows();
    }
    ~UIWindowSettingsTest() override
    {
        GameConfigSettings::OnSettingsApplied.Clear();
        GameConfigKeyBinding::ClearCacheForTests();
        UIKeyBindingItem::aKeyIsWaiting = false;
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetFolderForTests(folder.Path() / "shared-store");
        Engine::QualitySettings::Reset();
    }
    void SetupWindows()
    {
        manager->GetWindow<UIWindowSettingsConsole>()->Setup(manager, [this] { manager->Close(); });
        manager->GetWindow<UIWindowSettings>()->Setup(manager, [this] { manager->Close(); });
    }
    fs::path StoreFolder() const { return folder.Path() / "store"; }
    // What a later run reads: the store dropped and read again from disk.
    void Reread()
    {
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetFolderForTests(StoreFolder());
        GameConfigKeyBinding::ClearCacheForTests();
    }
    Engine::GameObject* Part(const std::string& window, const std::string& row)
    {
        return Object("MainMenuCanvas/Windows/" + window + "/" + row);
    }
    // A volume or quality slider, inside the row that takes the pad's focus.
    Engine::Slider* SliderAt(const std::string& window, const std::string& slider)
    {
        return Part(window, slider + "Row/" + slider)->GetComponent<Engine::Slider>();
    }
    Engine::Toggle* QualityToggle(int level)
    {
        static const char* const names[] = {"QualityLow", "QualityMedium", "QualityHigh"};
        return Part("WindowSettingsConsole", names[level])->GetComponent<Engine::Toggle>();
    }
    std::optional<int> QualityShown()
    {
        std::optional<int> shown;
        for (int level = 0; level < 3; ++level) {
            if (!QualityToggle(level)->IsOn()) continue;
            EXPECT_FALSE(shown) << "one level at a time";
            shown = level;
        }
        return shown;
    }
    Engine::GameObject* Row(GameAction action)
    {
        return Part("WindowSettings", std::string("Binding") + GameConfigKeyBinding::ActionName(action));
    }
    UIKeyBindingItem* RowItem(GameAction action) { return Row(action)->GetComponent<UIKeyBindingItem>(); }
    std::string RowLabel(GameAction action) { return Row(action)->FindChild("Key")->GetComponent<Engine::Label>()->Text(); }
    bool Shown(const std::string& path) { return Part("WindowSettings", path)->ActiveInHierarchy(); }
    void OpenFull()
    {
        manager->Open<UIWindowSettings>();
        Frames(2);
    }
    // A key held down from the next frame (no release).
    void KeyDown(KeyCode key)
    {
        Script().Queue(Next(), Engine::DeviceEvent::Key(key, true));
        Frames(1);
    }
};

// What is tested: the reduced window's quality levels, opened on the stored one.
// Actions: store each quality (in range and not), set the window up, read its toggles.
// Expected: exactly the stored level's toggle on, low for anything outside 0 to 2.
TEST_F(UIWindowSettingsTest, TheReducedWindowShowsTheStoredQualityAndLowForAnythingElse)
{
    const struct {
        int stored;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99999, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::Store().SetInt("Settings_Quality", c.stored);
        SetupWindows();
        EXPECT_EQ(QualityShown(), c.shown);
    }
}

// What is tested: a quality change through the reduced window, frame by frame.
// Actions: open the window on medium, turn high on, run the frames, validate the message.
// Expected: the progress notice shows, the engine's level follows a frame later, then the notice
// hides, the level is stored (not yet saved) and the information window replaces the settings
// with the quality message; its validation closes the windows. Turning the level that is on off
// changes nothing.
TEST_F(UIWindowSettingsTest, TurningAQualityOnChangesItOverThreeFramesThenTellsThePlayer)
{
    GameConfigSettings::SetQuality(1);
    SetupWindows();
    manager->Open<UIWindowSettingsConsole>();
    Frames(2);
    Engine::GameObject* progress = Part("WindowSettingsConsole", "QualityProgress");
    EXPECT_FALSE(progress->ActiveSelf());
    Engine::QualitySettings::SetQualityLevel(1);
    // Multisampling on: the change asks for a sample count of 1 at once, which the renderer
    // (multisampling by 2, 4 or 8 samples) reads as none.
    Engine::QualitySettings::SetAntiAliasing(8);

    QualityToggle(2)->SetIsOn(true);
    EXPECT_EQ(QualityShown(), 2) << "the others turned off";
    EXPECT_TRUE(progress->ActiveSelf()) << "shown at once";
    EXPECT_EQ(Engine::QualitySettings::AntiAliasing(), 0) << "a sample count of 1, at once";
    EXPECT_EQ(Engine::QualitySettings::QualityLevel(), 1);
    Frames(1);
    EXPECT_EQ(Engine::QualitySettings::QualityLevel(), 2);
    EXPECT_TRUE(progress->ActiveSelf());
    EXPECT_EQ(GameConfigSettings::Quality(), 1);
    Frames(1);
    EXPECT_FALSE(progress->ActiveSelf());
    EXPECT_EQ(Engine::QualitySettings::AntiAliasing(), 0);
    EXPECT_EQ(GameConfigSettings::Quality(), 2);
    EXPECT_EQ(applied, 0) << "stored, not applied";
    Frames(2);
    auto* info = manager->GetWindow<UIWindowInfo>();
    ASSERT_TRUE(info->IsOpen());
    EXPECT_FALSE(manager->GetWindow<UIWindowSettingsConsole>()->IsOpen()) << "replaced";
    EXPECT_EQ(Object("MainMenuCanvas/Windows/WindowInfo/Title")->GetComponent<Engine::Label>()->Text(), "Settings");
    EXPECT_EQ(Object("MainMenuCanvas/Windows/WindowInfo/Message")->GetComponent<Engine::Label>()->Text(),
              "The graphics quality has been changed.");
    info->BtnValidate();
    Frames(2);
    EXPECT_EQ(manager->Current(), nullptr) << "back to the screen under the windows";

    manager->Open<UIWindowSettingsConsole>();
    Frames(2);
    QualityToggle(2)->SetIsOn(false);
    EXPECT_EQ(QualityShown(), 2) << "the level on stays on";
    EXPECT_FALSE(progress->ActiveSelf()) << "and nothing changes";
}

// What is tested: the full window played with a pad alone.
// Actions: open it on a stored half volume; walk down with the d-pad to the master volume and
// hold the stick right; walk on to the first switch and press A twice, step right and press A;
// step down and press A; then press B.
// Expected: the focus starts on the quality and goes row by row; the stick raises the master
// volume (written at once) and leaves the focus on its row; each A flips its switch once; B
// closes the window without applying anything.
TEST_F(UIWindowSettingsTest, TheFullWindowAnswersThePadAlone)
{
    ControllerManager::SetOverrideControllerType(ControllerType::GAMEPAD);
    PlugPad();
    GameConfigSettings::SetVolumeMaster(0.5f);
    SetupWindows();
    OpenFull();
    auto selected = [this] { return Selected() ? Selected()->Name() : std::string("<none>"); };
    auto walk = [&](Engine::GamepadButton direction, const std::string& name) {
        std::vector<std::string> passed;
        for (int i = 0; i < 12 && selected() != name; ++i) {
            Pad(direction);
            passed.push_back(selected());
        }
        return passed;
    };
    EXPECT_EQ(selected(), "QualityRow");
    EXPECT_EQ(walk(Engine::GamepadButton::DpadDown, "VolumeMasterRow"), std::vector<std::string>{"VolumeMasterRow"});

    const int axis = static_cast<int>(Engine::GamepadAxis::LeftX);
    Script().Queue(Next(), Engine::DeviceEvent::Pad(Engine::DeviceEvent::Kind::PadAxis, kPad, axis, 1.0f));
    Script().Queue(Next() + 10, Engine::DeviceEvent::Pad(Engine::DeviceEvent::Kind::PadAxis, kPad, axis, 0.0f));
    Frames(11);
    EXPECT_GT(GameConfigSettings::VolumeMaster(), 0.6f) << "the stick raised the volume";
    EXPECT_FLOAT_EQ(SliderAt("WindowSettings", "VolumeMaster")->Value(), GameConfigSettings::VolumeMaster());
    EXPECT_EQ(selected(), "VolumeMasterRow");

    EXPECT_EQ(walk(Engine::GamepadButton::DpadDown, "Fullscreen"),
              (std::vector<std::string>{"VolumeMusicRow", "VolumeSfxRow", "Fullscreen"}));
    const bool fullscreen = GameConfigSettings::Fullscreen();
    Pad(Engine::GamepadButton::South);
    EXPECT_EQ(GameConfigSettings::Fullscreen(), !fullscreen) << "one press, one flip";
    Pad(Engine::GamepadButton::South);
    EXPECT_EQ(GameConfigSettings::Fullscreen(), fullscreen);
    EXPECT_EQ(walk(Engine::GamepadButton::DpadDown, "Vsync"), std::vector<std::string>{"Vsync"});
    const bool vsync = GameConfigSettings::Vsync();
    Pad(Engine::GamepadButton::South);
    EXPECT_EQ(GameConfigSettings::Vsync(), !vsync);
    EXPECT_EQ(Part("WindowSettings", "Vsync/Toggle")->GetComponent<Engine::Toggle>()->IsOn(), !vsync);

    Pad(Engine::GamepadButton::East);
    Frames(1);
    EXPECT_FALSE(manager->GetWindow<UIWindowSettings>()->IsOpen()) << "B closed the window";
    EXPECT_EQ(applied, 0) << "and applied nothing";
}

// What is tested: the reduced window's volumes and its close.
// Actions: open, move the three volume sliders, press Back.
// Expected: each volume written through at once; Back applies and saves them, then closes; the
// window's own context layer is on top while it is open and gone after.
TEST_F(UIWindowSettingsTest, TheReducedWindowWritesVolumesAndBackAppliesAndSavesThem)
{
    GameConfigSettings::SetVolumeMusic(0.25f);
    manager->Open<UIWindowSettingsConsole>();
    Frames(2);
    const std::string window = "WindowSettingsConsole";
    EXPECT_FLOAT_EQ(SliderAt(window, "VolumeMusic")->Value(), 0.25f) << "opens on the stored settings";
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextSettings::Instance()));

    SliderAt(window, "VolumeMaster")->SetValue(0.5f);
    SliderAt(window, "VolumeSfx")->SetValue(0.75f);
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeMaster(), 0.5f) << "written through at once";
    EXPECT_EQ(applied, 0) << "nothing is applied while the window is open";

    Click(Part(window, "Back"));
    Frames(1);
    EXPECT_FALSE(manager->GetWindow<UIWindowSettingsConsole>()->IsOpen());
    EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextSettings::Instance()));
    EXPECT_EQ(applied, 1);
    Reread();
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeMaster(), 0.5f) << "the apply saved the store";
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeMusic(), 0.25f);
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeSfx(), 0.75f);
}

// What is tested: the full window's switches, Apply and Back.
// Actions: open, flip every toggle, close with Back; then open again and press Apply.
// Expected: every switch written through; Back saves nothing (a later run reads the old file);
// Apply applies (vertical sync count 2 when on, 0 when off) and saves.
TEST_F(UIWindowSettingsTest, TheFullWindowWritesEachSwitchAndOnlyApplySavesThem)
{
    const struct {
        const char* row;
        bool (*get)();
    } rows[] = {
        {"Fullscreen", &GameConfigSettings::Fullscreen},
        {"Vsync", &GameConfigSettings::Vsync},
        {"RunInBackground", &GameConfigSettings::RunInBackground},
        {"Antialiasing", &GameConfigSettings::Antialiasing},
        {"AmbiantOcclusion", &GameConfigSettings::AmbiantOcclusion},
        {"Bloom", &GameConfigSettings::Bloom},
        {"MotionBlur", &GameConfigSettings::MotionBlur},
        {"Reflections", &GameConfigSettings::Reflections},
        {"DepthOfField", &GameConfigSettings::DepthOfField},
        {"Analytics", &GameConfigSettings::Analytics},
    };
    PlayerPrefs::Save();
    std::vector<bool> before;
    for (const auto& row : rows) before.push_back(row.get());
    PlayerPrefs::Save();
    OpenFull();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].row);
        Engine::GameObject* object = Part("WindowSettings", std::string(rows[i].row) + "/Toggle");
        EXPECT_EQ(object->GetComponent<Engine::Toggle>()->IsOn(), before[i]) << "opens on the stored value";
        Click(object);
        EXPECT_EQ(rows[i].get(), !before[i]);
    }
    Click(Part("WindowSettings", "Back"));
    Frames(1);
    EXPECT_FALSE(manager->GetWindow<UIWindowSettings>()->IsOpen());
    EXPECT_EQ(applied, 0) << "Back applies nothing";
    Reread();
    for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].get(), before[i]) << rows[i].row << ": not saved";

    for (const bool vsync : {true, false}) {
        SCOPED_TRACE(vsync);
        GameConfigSettings::SetVsync(vsync);
        OpenFull();
        Click(Part("WindowSettings", "Apply"));
        EXPECT_EQ(Engine::QualitySettings::VSyncCount(), vsync ? 2 : 0);
        Reread();
        EXPECT_EQ(GameConfigSettings::Vsync(), vsync) << "saved";
        manager->Close();
        Frames(2);
    }
    EXPECT_EQ(applied, 2);
}

// What is tested: the movement-key hints, on a QWERTY and an AZERTY layout.
// Actions: set the window up under an English and a French system language.
// Expected: the fixed hint texts of each layout, whatever the bindings.
TEST_F(UIWindowSettingsTest, TheMovementHintsFollowTheKeyboardLayoutNotTheBindings)
{
    const char* saved = std::getenv("LC_ALL");
    const std::string before = saved ? saved : "";
    GameConfigKeyBinding::SetKeyCode(GameAction::PanCameraUp, KeyCode::I, true);
    const struct {
        const char* locale;
        const char* pan;
        const char* spin;
    } cases[] = {
        {"en_GB.UTF-8", "W , A , S , D / arrow keys", "Q , E"},
        {"fr_FR.UTF-8", "Z , Q , S , D / arrow keys", "A , E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        setenv("LC_ALL", c.locale, 1);
        SetupWindows();
        EXPECT_EQ(Part("WindowSettings", "PanCameraHint")->GetComponent<Engine::Label>()->Text(), c.pan);
        EXPECT_EQ(Part("WindowSettings", "SpinCameraHint")->GetComponent<Engine::Label>()->Text(), c.spin);
    }
    if (saved) {
        setenv("LC_ALL", before.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

// What is tested: rebinding a key through a row.
// Actions: click the second event choice's row; press Escape, then the melee attack's key; click
// again and press two free keys in one frame.
// Expected: the rows show the keys by name; Escape is never taken and the row keeps listening; a
// key in use shows the notice and changes nothing; of two free keys the lower code is stored
// under its "BINDING_" key and saved, and the row shows it.
TEST_F(UIWindowSettingsTest, ARowTakesTheFirstFreeKeyAndRefusesOneInUse)
{
    OpenFull();
    EXPECT_EQ(RowLabel(GameAction::ActionAttackMelee), "Alpha1");
    EXPECT_EQ(RowLabel(GameAction::ActionDelayEndTurn), "Backspace");
    EXPECT_EQ(RowLabel(GameAction::ActionEventOption2), "Alpha2");
    UIKeyBindingItem* row = RowItem(GameAction::ActionEventOption2);

    Click(Row(GameAction::ActionEventOption2));
    EXPECT_TRUE(row->isListening) << "the click itself is no key";
    EXPECT_TRUE(UIKeyBindingItem::aKeyIsWaiting);
    EXPECT_TRUE(Shown("BindingActionEventOption2/Dialog"));
    KeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(row->isListening) << "Escape is never bound";
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionEventOption2), KeyCode::Alpha2);

    Key(KeyCode::Alpha1);
    EXPECT_FALSE(row->isListening);
    EXPECT_FALSE(UIKeyBindingItem::aKeyIsWaiting);
    EXPECT_FALSE(Shown("BindingActionEventOption2/Dialog"));
    EXPECT_TRUE(Shown("WindowAlreadyUse")) << "the key is the melee attack's";
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionEventOption2), KeyCode::Alpha2);
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionAttackMelee), KeyCode::Alpha1);
    EXPECT_EQ(RowLabel(GameAction::ActionEventOption2), "Alpha2");
    Click(Part("WindowSettings", "WindowAlreadyUse/Close"));
    EXPECT_FALSE(Shown("WindowAlreadyUse"));

    Click(Row(GameAction::ActionEventOption2));
    Script().TapKey(Next(), KeyCode::F);
    Script().TapKey(Next(), KeyCode::B);
    Frames(2);
    EXPECT_FALSE(row->isListening);
    EXPECT_EQ(RowLabel(GameAction::ActionEventOption2), "B");
    EXPECT_FALSE(Shown("WindowAlreadyUse"));
    Reread();
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionEventOption2), KeyCode::B) << "saved";
    EXPECT_EQ(PlayerPrefs::Store().GetInt("BINDING_ActionEventOption2"), static_cast<int>(KeyCode::B));
}

// What is tested: Escape and the window's Back while a row listens.
// Actions: click a row, press and release Escape, take a free key, then Escape again.
// Expected: while the row listens Escape neither binds nor closes the window (the row keeps
// listening); once the key is taken, Escape closes the window as Back does.
TEST_F(UIWindowSettingsTest, EscapeLeavesTheWindowOpenWhileARowListens)
{
    OpenFull();
    auto* window = manager->GetWindow<UIWindowSettings>();
    UIKeyBindingItem* row = RowItem(GameAction::ActionLumivell);
    Click(Row(GameAction::ActionLumivell));
    ASSERT_TRUE(row->isListening);
    Key(KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(manager->Current(), window) << "Escape closed the window under a listening row";
    EXPECT_TRUE(row->isListening);
    EXPECT_TRUE(Shown("BindingActionLumivell/Dialog"));

    Key(KeyCode::K);
    EXPECT_FALSE(row->isListening);
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionLumivell), KeyCode::K);
    Key(KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(manager->Current(), nullptr) << "with no row listening Escape is Back";
}

// What is tested: mouse and pad buttons pressed while a row listens.
// Actions: click a row, then press each mouse button and pad button of the table, then a key.
// Expected: no button is taken (the row keeps listening, its binding and label stay as they
// were); the key that follows is.
TEST_F(UIWindowSettingsTest, AListeningRowSkipsMouseAndPadButtons)
{
    PlugPad();
    OpenFull();
    UIKeyBindingItem* row = RowItem(GameAction::ActionSkill2);
    Click(Row(GameAction::ActionSkill2));
    ASSERT_TRUE(row->isListening);
    // Over the window's backdrop, clear of every row and button.
    const glm::vec2 backdrop = Part("WindowSettings", "KeyBindingsHeader")->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    const glm::vec2 onRow = Row(GameAction::ActionSkill2)->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    const struct {
        const char* name;
        std::function<void()> press;
    } buttons[] = {
        {"left click", [&] { Script().Click(Next(), 0, backdrop); Frames(2); }},
        {"right click on the row", [&] { Script().Click(Next(), 1, onRow); Frames(2); }},
        {"middle click", [&] { Script().Click(Next(), 2, backdrop); Frames(2); }},
        {"left stick press", [&] { Pad(Engine::GamepadButton::LeftStick); }},
        {"right shoulder", [&] { Pad(Engine::GamepadButton::RightShoulder); }},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        button.press();
        EXPECT_TRUE(row->isListening);
        EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionSkill2), KeyCode::Alpha0);
        EXPECT_EQ(RowLabel(GameAction::ActionSkill2), "Alpha0");
    }
    Key(KeyCode::H);
    EXPECT_FALSE(row->isListening);
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionSkill2), KeyCode::H);
}

// What is tested: a row hidden while it listens.
// Actions: click a row, hide it, show it again, press a free key.
// Expected: hiding stopped the listening (the dialog closed too): the key rebinds nothing.
TEST_F(UIWindowSettingsTest, ARowHiddenWhileListeningStopsListening)
{
    OpenFull();
    UIKeyBindingItem* row = RowItem(GameAction::ActionSkill1);
    Click(Row(GameAction::ActionSkill1));
    ASSERT_TRUE(row->isListening);
    Row(GameAction::ActionSkill1)->SetActive(false);
    EXPECT_FALSE(row->isListening);
    EXPECT_FALSE(UIKeyBindingItem::aKeyIsWaiting);
    EXPECT_FALSE(Row(GameAction::ActionSkill1)->FindChild("Dialog")->ActiveSelf());
    Row(GameAction::ActionSkill1)->SetActive(true);
    Key(KeyCode::G);
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionSkill1), KeyCode::Alpha9);
    EXPECT_EQ(RowLabel(GameAction::ActionSkill1), "Alpha9");
}

// What is tested: reverting every binding to its default.
// Actions: bind two actions to other keys (one of them on a hidden row), press the revert button.
// Expected: the defaults are back and saved, and every row shows them, the hidden one included.
TEST_F(UIWindowSettingsTest, RevertingRestoresTheDefaultsAndRelabelsHiddenRowsToo)
{
    OpenFull();
    Row(GameAction::ActionLumivell)->SetActive(false);
    GameConfigKeyBinding::SetKeyCode(GameAction::ActionLumivell, KeyCode::L, true);
    GameConfigKeyBinding::SetKeyCode(GameAction::PanCameraUp, KeyCode::I, true);
    UIKeyBindingItem* hidden = RowItem(GameAction::ActionLumivell);
    hidden->SetKeyLabel();
    ASSERT_EQ(RowLabel(GameAction::ActionLumivell), "L");

    Click(Part("WindowSettings", "RevertKeybinding"));
    EXPECT_EQ(RowLabel(GameAction::ActionLumivell), "Space");
    EXPECT_EQ(RowLabel(GameAction::PanCameraUp), "W");
    Reread();
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::ActionLumivell), KeyCode::Space);
    EXPECT_EQ(GameConfigKeyBinding::Get(GameAction::PanCameraUp), KeyCode::W);
}

// What is tested: stored values the player's file may hold that no control can show.
// Actions: store a binding that names no key and a volume out of range, set the windows up.
// Expected: the row shows the default key and the slider the default volume, each with one
// warning naming its key.
TEST_F(UIWindowSettingsTest, StoredValuesNamingNoKeyOrOutOfRangeShowTheDefaults)
{
    GameConfigSettings::ClearWarningsForTests();
    PlayerPrefs::Store().SetInt("BINDING_ActionOrbdrone", 100000);
    PlayerPrefs::Store().SetFloat("Settings_Volume_Sfx", -3.0f);
    GameConfigKeyBinding::ClearCacheForTests();
    log.entries.clear();
    SetupWindows();
    OpenFull();
    EXPECT_EQ(RowLabel(GameAction::ActionOrbdrone), "Alpha4");
    EXPECT_FLOAT_EQ(SliderAt("WindowSettings", "VolumeSfx")->Value(), 1.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"BINDING_ActionOrbdrone"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Settings_Volume_Sfx"}), 1);
}

} // namespace
} // namespace MenuTests

namespace MenuTests {
namespace {

// What is tested: a key-binding row naming no rebindable action.
// Actions: make the row's template.
// Expected: no object, and a load error naming the file and the field.
TEST_F(UIWindowSettingsTest, ARowNamingNoActionIsALoadErrorNamingFileAndField)
{
    ExpectBrokenTemplatesFail(app, {{"Tests/Settings/KeyBindingUnknownAction", "gameAction"}});
}

} // namespace
} // namespace MenuTests

namespace MenuTests {
namespace {

// What is tested: the context layer of each menu window that has one.
// Actions: open the window, then press its Back.
// Expected: the window's layer is on while it is open and gone once it has closed.
TEST_F(UIWindowSettingsTest, EachWindowHoldsItsContextLayerWhileOpen)
{
    using Brasswick::GameSystems::Contexts::IGameContext;
    manager->GetWindow<Cindral::Dungeon::UI::UIWindowCredits>()->Setup([this] { manager->Close(); });
    const struct {
        const char* window;
        void (*open)(UIWindowManager&);
        IGameContext* (*context)();
    } windows[] = {
        {"WindowSettings", [](UIWindowManager& m) { m.Open<UIWindowSettings>(); },
         []() -> IGameContext* { return Cindral::Contexts::GameContextSettings::Instance(); }},
        {"WindowSettingsConsole", [](UIWindowManager& m) { m.Open<UIWindowSettingsConsole>(); },
         []() -> IGameContext* { return Cindral::Contexts::GameContextSettings::Instance(); }},
        {"WindowCredits", [](UIWindowManager& m) { m.Open<Cindral::Dungeon::UI::UIWindowCredits>(); },
         []() -> IGameContext* { return Cindral::Contexts::GameContextMainMenuCredits::Instance(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        ASSERT_NE(w.context(), nullptr);
        EXPECT_FALSE(GameContextSystem::HasContext(w.context()));
        w.open(*manager);
        Frames(2);
        EXPECT_TRUE(GameContextSystem::HasContext(w.context()));
        Click(Part(w.window, "Back"));
        Frames(2);
        EXPECT_EQ(manager->Current(), nullptr);
        EXPECT_FALSE(GameContextSystem::HasContext(w.context()));
    }
}

// What is tested: the full window's set-up on values its controls differ from.
// Actions: store values a control reads but never writes in that form (a switch stored as 5, a
// volume or a quality out of range); turn every other control away from what it will show, the
// rest to it; set the window up; store the odd forms again and set it up once more.
// Expected: only a control that differed writes its shown value back (1 for a switch, the default
// volume, the nearest quality); a set-up whose controls all match writes nothing.
TEST_F(UIWindowSettingsTest, SetupWritesBackOnlyTheValuesItsControlsDifferedFrom)
{
    enum class Kind { Switch, Volume, Quality };
    const struct {
        const char* key;
        const char* control;
        Kind kind;
    } rows[] = {
        {"Settings_Quality", "QualityRow/Quality", Kind::Quality},
        {"Settings_Volume_Master", "VolumeMasterRow/VolumeMaster", Kind::Volume},
        {"Settings_Volume_Music", "VolumeMusicRow/VolumeMusic", Kind::Volume},
        {"Settings_Volume_Sfx", "VolumeSfxRow/VolumeSfx", Kind::Volume},
        {"Settings_Fullscreen", "Fullscreen/Toggle", Kind::Switch},
        {"Settings_Vsync", "Vsync/Toggle", Kind::Switch},
        {"Settings_RunInBackground", "RunInBackground/Toggle", Kind::Switch},
        {"Settings_Antialiasing", "Antialiasing/Toggle", Kind::Switch},
        {"Settings_Ambiant_Occlusion", "AmbiantOcclusion/Toggle", Kind::Switch},
        {"Settings_Bloom", "Bloom/Toggle", Kind::Switch},
        {"Settings_Motion_Blur", "MotionBlur/Toggle", Kind::Switch},
        {"Settings_Reflections", "Reflections/Toggle", Kind::Switch},
        {"Settings_DepthOfField", "DepthOfField/Toggle", Kind::Switch},
        {"Settings_Analytics", "Analytics/Toggle", Kind::Switch},
    };
    auto& store = PlayerPrefs::Store();
    const auto storeOddForms = [&](bool everyRow) {
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            if (!everyRow && i % 2 != 0) continue;
            if (rows[i].kind == Kind::Volume) {
                store.SetFloat(rows[i].key, 5.0f);
            } else {
                store.SetInt(rows[i].key, rows[i].kind == Kind::Quality ? 7 : 5);
            }
        }
    };
    // What a row holds: the odd form (a quality of 7, a volume of 5, a switch of 5) or the
    // control's shown value written back (2, 1, 1).
    const auto writtenBack = [&](std::size_t i) {
        switch (rows[i].kind) {
        case Kind::Volume: return store.GetFloat(rows[i].key) == 1.0f;
        case Kind::Quality: return store.GetInt(rows[i].key) == 2;
        case Kind::Switch: return store.GetInt(rows[i].key) == 1;
        }
        return false;
    };
    storeOddForms(true);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Engine::GameObject* control = Part("WindowSettings", rows[i].control);
        const bool differ = i % 2 == 0;
        if (auto* toggle = control->GetComponent<Engine::Toggle>()) {
            toggle->SetIsOnWithoutNotify(!differ);
        } else {
            const float shown = rows[i].kind == Kind::Quality ? 2.0f : 1.0f;
            control->GetComponent<Engine::Slider>()->SetValueWithoutNotify(differ ? 0.0f : shown);
        }
    }
    auto* window = manager->GetWindow<UIWindowSettings>();
    window->Setup(manager, [this] { manager->Close(); });
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(writtenBack(i), i % 2 == 0) << (i % 2 == 0 ? "differed: written back" : "matched: untouched");
    }

    storeOddForms(false);
    window->Setup(manager, [this] { manager->Close(); });
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_FALSE(writtenBack(i)) << "every control matched: nothing written";
    }
}

// What is tested: a window one of whose parts is gone, opened again and again.
// Actions: take the full window's vertical sync switch away; set the window up; open and close it
// three times.
// Expected: one warning naming the part, no error; the window still opens and closes.
TEST_F(UIWindowSettingsTest, AMissingPartIsWarnedAboutOnce)
{
    Part("WindowSettings", "Vsync")->SetName("VsyncTakenAway");
    log.entries.clear();
    SetupWindows();
    for (int i = 0; i < 3; ++i) {
        OpenFull();
        EXPECT_TRUE(manager->GetWindow<UIWindowSettings>()->IsOpen());
        manager->Close();
        Frames(2);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"WindowSettings", "\"Vsync/Toggle\""}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// What is tested: window parts named by content that the content lacks.
// Actions: make each template of the table.
// Expected: no object, and a load error naming the file and the field.
TEST_F(UIWindowSettingsTest, WindowPartsNamingNothingAreLoadErrorsNamingFileAndField)
{
    ExpectBrokenTemplatesFail(app, {
                                       {"Tests/Settings/KeyBindingNoKeyLabel", "keyLabel"},
                                       {"Tests/Settings/KeyBindingKeyWithoutLabel", "keyLabel"},
                                       {"Tests/Settings/KeyBindingNoDialog", "buttonDialog"},
                                       {"Tests/MenuWindows/CreditsNoScrollbar", "scrollbar"},
                                       {"Tests/MenuWindows/CreditsBackWithoutButton", "back"},
                                       {"Tests/MenuWindows/CreditsNoDefaultEntry", "defaultSelectable"},
                                       {"Tests/MenuWindows/SoundtrackTrackNoIcon", "icon"},
                                   });
}

} // namespace
} // namespace MenuTests
