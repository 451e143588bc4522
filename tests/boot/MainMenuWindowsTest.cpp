#include "MainMenuFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIGraphicOrder.h"
#include "platform/ui/Toggle.h"
#include "platform/window/Screen.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/contexts/GameContextMainMenuArtbook.h"
#include "ui/contexts/GameContextMainMenu.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowArtbook.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowNewGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/UIWindowSoundtrack.h"
#include "ui/UIWindowSoundtrackMusic.h"
#include "ui/contexts/GameContextMainMenuSoundtrack.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/input/GamepadAxis.h"
#include "platform/ui/Scrollbar.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerManager.h"

#include <nlohmann/json.hpp>

#include <glm/vec3.hpp>

#include <cstdlib>
#include <fstream>

namespace Cindral::Boot::MenuTests {
namespace {

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::UI::GameContextMainMenu;
using Dungeon::UI::UIWindow;
using Dungeon::UI::UIWindowCredits;
using Dungeon::UI::UIWindowInfo;
using Dungeon::UI::UIWindowLoadGame;
using Dungeon::UI::UIWindowManager;
using Dungeon::UI::UIWindowNewGame;

// The menu with its windows, on a 1280x720 screen so that pointer positions land on entries.
class MainMenuWindowsTest : public MainMenuFixture {
protected:
    MainMenuWindowsTest()
    {
        Screen::SetResolution(1280, 720, false);
        Screen::Resized(1280, 720);
    }
    ~MainMenuWindowsTest() override { Screen::Reset(); }

    UIWindowManager& Manager() { return *menu->windowManager; }
    UIWindow* Current() { return menu->windowManager->Current(); }
    GameObject* Window(const std::string& name)
    {
        return Find("MainMenuTablet", ("MainMenuCanvas/Windows/" + name).c_str());
    }
    std::string Text(const std::string& path)
    {
        GameObject* object = Find("MainMenuTablet", ("MainMenuCanvas/Windows/" + path).c_str());
        const Label* label = object ? object->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }
    // Windows open and close at the end of the frame: both run one frame after the call.
    void Press(GameObject* button)
    {
        ASSERT_NE(button, nullptr);
        button->GetComponent<Button>()->OnClick().Invoke();
        Tick();
    }
    void Click(const std::string& entry)
    {
        MainMenuFixture::Click(entry);
        Tick();
    }
    GameObject* Selected() const
    {
        const EventSystem* events = EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }
    // Takes the named window out of the scene's window container, in the content copy.
    void RemoveWindow(const std::string& name)
    {
        const fs::path file = Content() / "scenes" / "MainMenuTablet.json";
        std::ifstream in(file);
        nlohmann::json scene = nlohmann::json::parse(in);
        in.close();
        for (auto& root : scene["objects"]) {
            if (root["name"] != "MainMenuCanvas") continue;
            for (auto& child : root["children"]) {
                if (child["name"] != "Windows") continue;
                auto& windows = child["children"];
                for (auto it = windows.begin(); it != windows.end(); ++it) {
                    if ((*it)["name"] == name) {
                        windows.erase(it);
                        break;
                    }
                }
            }
        }
        WriteContent("scenes/MainMenuTablet.json", scene.dump(2));
    }
    // The menu started on no save, or on one save of the ship (which offers Continue).
    void StartMenuWithASave(bool save)
    {
        fs::remove_all(Saves());
        SaveManager::RefreshSaveStates();
        if (save) WriteSave(0, STATE::STARHOLD, 10);
        StartMenu();
    }
    ScriptedInput& Script() { return app->Input().Script(); }
    // Headless, the event system reads its own scripted source, so what the devices do never
    // reaches the widgets; a windowed game wires the devices in when its event system starts.
    // The helpers below drive the devices, so they wire them in first.
    void UseDevices() { EventSystem::Current()->SetInputSource(&app->UIInput()); }
    std::int64_t Next() const { return Time::FrameCount() + 1; }
    void ClickOn(GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        UseDevices();
        Script().Click(Next(), 0, object->GetComponent<RectTransform>()->ScreenRect().Center());
        Tick(2);
    }
    void Key(KeyCode key)
    {
        UseDevices();
        Script().TapKey(Next(), key);
        Tick(2);
    }
    void Pad(GamepadButton button)
    {
        UseDevices();
        const int id = static_cast<int>(button);
        Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadButtonDown, 0, id));
        Script().Queue(Next() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonUp, 0, id));
        Tick(2);
    }
};

// The start sets up every window the scene has; one it lacks is skipped with an error naming
// it, and the others still work.
TEST_F(MainMenuWindowsTest, AWindowTheSceneLacksIsSkippedWithAnErrorNamingIt)
{
    const struct {
        const char* removed;
        const char* named;
    } cases[] = {{"", ""}, {"WindowCredits", "credits"}, {"WindowLoadGame", "load"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        if (*c.removed) RemoveWindow(c.removed);
        log.entries.clear();
        StartMenu();
        std::vector<std::string> errors;
        for (const LogCapture::Entry& entry : log.entries) {
            if (entry.type == LogType::Error || entry.type == LogType::Warning) errors.push_back(entry.message);
        }
        if (*c.named) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(std::string("no ") + c.named + " window"), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
        // New game still opens its window and Back closes it.
        Click("NewGame");
        ASSERT_NE(dynamic_cast<UIWindowNewGame*>(Current()), nullptr);
        Press(Window("WindowNewGame/Back"));
        EXPECT_EQ(Current(), nullptr);
        CloseGame();
        fs::copy_file(SceneTests::ContentDir() / "scenes" / "MainMenuTablet.json",
                      Content() / "scenes" / "MainMenuTablet.json", fs::copy_options::overwrite_existing);
    }
}

// The menu's context is set at the end of the start; reached from an ending, the menu then
// opens the credits, once.
TEST_F(MainMenuWindowsTest, TheContextIsSetAndAnEndingOpensTheCreditsOnce)
{
    for (const bool fromEnding : {false, true}) {
        SCOPED_TRACE(fromEnding ? "from an ending" : "from the boot");
        MainMenu::fromEndGame = fromEnding;
        StartMenu();
        EXPECT_TRUE(GameContextSystem::HasContext(GameContextMainMenu::Instance(), 0));
        EXPECT_FALSE(MainMenu::fromEndGame);
        EXPECT_EQ(dynamic_cast<UIWindowCredits*>(Current()) != nullptr, fromEnding);
        if (fromEnding) {
            Press(Window("WindowCredits/Back"));
            EXPECT_EQ(Current(), nullptr);
            Tick(30);
            EXPECT_EQ(Current(), nullptr);
        }
        CloseGame();
    }
}

// The default entry is selected once the menu shows, under any type (the arrows then move on
// from it at the first press), and is the event system's first entry.
TEST_F(MainMenuWindowsTest, TheDefaultEntryHasTheFocus)
{
    const struct {
        bool save;
        ControllerManager::CONTROLLER_TYPE type;
        const char* focused;
        const char* first;
    } cases[] = {
        {true, ControllerManager::CONTROLLER_TYPE::GAMEPAD, "Continue", "Continue"},
        {false, ControllerManager::CONTROLLER_TYPE::GAMEPAD, "NewGame", "NewGame"},
        {true, ControllerManager::CONTROLLER_TYPE::TOUCH, "Continue", "Continue"},
        {false, ControllerManager::CONTROLLER_TYPE::MOUSE, "NewGame", "NewGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        fs::remove_all(Saves());
        SaveManager::RefreshSaveStates();
        if (c.save) WriteSave(0, STATE::STARHOLD, 10);
        StartMenu(c.type);
        EXPECT_EQ(Selected(), Entry(c.focused)) << (Selected() ? Selected()->Name() : std::string("nothing"));
        EXPECT_EQ(EventSystem::Current()->FirstSelectedGameObject(), Entry(c.first));
        CloseGame();
    }
}

// The highlight marks the entry with the focus from the first frame of the menu (Continue with
// a save, else New game), before any rollover, and is drawn above the entries' backdrops.
TEST_F(MainMenuWindowsTest, TheHighlightStartsOnTheFocusedEntryAboveTheBackdrops)
{
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "with a save" : "without a save");
        StartMenuWithASave(save);
        GameObject* focused = Entry(save ? "Continue" : "NewGame");
        GameObject* highlight = focused->GetComponent<MainMenuRollover>()->Highlight();
        ASSERT_NE(highlight, nullptr);
        Tick();
        EXPECT_FLOAT_EQ(highlight->GetTransform().Position().y, focused->GetTransform().Position().y);
        EXPECT_EQ(MainMenuRollover::current.Get(), focused);

        const auto& order = UIGraphicOrder::Entries();
        auto drawn = [&](const GameObject* object) {
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (order[i].graphic->GetGameObject() == object) return static_cast<int>(i);
            }
            return -1;
        };
        const int highlightAt = drawn(highlight);
        ASSERT_GE(highlightAt, 0) << "the highlight is drawn";
        for (const char* name : {"Continue", "NewGame", "Load", "Settings", "Quit"}) {
            if (!Entry(name)->ActiveInHierarchy()) continue;
            EXPECT_GT(highlightAt, drawn(Entry(name))) << name;
        }
        CloseGame();
    }
}

// Every slider of the menu's windows shows its value with its fill, and every toggle its
// state with its check mark, whether the window set the value or the player changed it.
TEST_F(MainMenuWindowsTest, SlidersAndTogglesShowTheirValues)
{
    StartMenu();
    const struct {
        const char* name;
        void (*open)(UIWindowManager&);
    } windows[] = {
        {"WindowNewGame", [](UIWindowManager& manager) { manager.Open<UIWindowNewGame>(); }},
        {"WindowSettingsConsole", [](UIWindowManager& manager) { manager.Open<Dungeon::UI::UIWindowSettingsConsole>(); }},
        {"WindowSettings", [](UIWindowManager& manager) { manager.Open<Dungeon::UI::UIWindowSettings>(); }},
    };
    for (const auto& entry : windows) {
        SCOPED_TRACE(entry.name);
        entry.open(Manager());
        Tick(10);
        GameObject* window = Window(entry.name);
        ASSERT_TRUE(window->ActiveInHierarchy());
        int sliders = 0;
        int toggles = 0;
        for (Slider* slider : window->GetComponentsInChildren<Slider>(true)) {
            ++sliders;
            GameObject* fill = slider->GetGameObject()->FindChild("Fill");
            ASSERT_NE(fill, nullptr) << slider->GetGameObject()->Name();
            auto* rect = fill->GetComponent<RectTransform>();
            for (const float t : {0.0f, 1.0f, 0.5f}) {
                slider->SetNormalizedValue(t);
                EXPECT_FLOAT_EQ(rect->AnchorMax().x, slider->NormalizedValue()) << slider->GetGameObject()->Name();
            }
        }
        for (Toggle* toggle : window->GetComponentsInChildren<Toggle>(true)) {
            // Hidden parts (a closed panel, an option the window never shows) take no click.
            if (!toggle->GetGameObject()->ActiveInHierarchy()) continue;
            // The reduced window's quality levels change the quality and hand over to the
            // information window (UIWindowSettingsTest follows them).
            if (toggle->GetGameObject()->Name().rfind("Quality", 0) == 0) continue;
            ++toggles;
            Graphic* check = toggle->CheckGraphic();
            ASSERT_NE(check, nullptr) << toggle->GetGameObject()->Name();
            EXPECT_EQ(check->Enabled(), toggle->IsOn()) << toggle->GetGameObject()->Name();
            // One of an exclusive group is turned on by a click and stays on under the next.
            const bool grouped = toggle->Group() != nullptr;
            for (int i = 0; i < 2; ++i) {
                const bool was = toggle->IsOn();
                ClickOn(toggle->GetGameObject());
                if (grouped) {
                    EXPECT_TRUE(toggle->IsOn()) << toggle->GetGameObject()->Name() << ": a click turns it on";
                } else {
                    EXPECT_NE(toggle->IsOn(), was) << toggle->GetGameObject()->Name() << ": a click flips it";
                }
                EXPECT_EQ(check->Enabled(), toggle->IsOn()) << toggle->GetGameObject()->Name();
            }
            if (grouped) continue;
            toggle->SetIsOnWithoutNotify(!toggle->IsOn());
            EXPECT_EQ(check->Enabled(), toggle->IsOn()) << toggle->GetGameObject()->Name();
        }
        EXPECT_GT(sliders + toggles, 0);
        Manager().Close();
        Tick(10);
    }
}

// The entries, with Continue or without, lie on the screen clear of the title and of the version
// label.
TEST_F(MainMenuWindowsTest, TheEntriesStandClearOfTheTitleAndTheVersion)
{
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "with a save" : "without a save");
        StartMenuWithASave(save);
        Tick();
        const UIRect screen{0.0f, 0.0f, 1280.0f, 720.0f};
        const auto rectOf = [&](const char* path) {
            return Find("MainMenuTablet", path)->GetComponent<RectTransform>()->ScreenRect();
        };
        for (const char* name : {"Continue", "NewGame", "Load", "Settings", "Credits", "Artbook", "Soundtrack",
                                 "Achievements", "Quit"}) {
            if (!Entry(name)->ActiveInHierarchy()) continue;
            const UIRect rect = Entry(name)->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_EQ(rect.Intersect(screen), rect) << name << " leaves the screen";
            for (const char* other : {"MainMenuCanvas/Logo", "MainMenuCanvas/Version"}) {
                const UIRect shared = rect.Intersect(rectOf(other));
                EXPECT_EQ(shared.width * shared.height, 0.0f) << name << " covers " << other;
            }
        }
        CloseGame();
    }
}

// Inside each window of the menu, the title stands clear of every other part, and every part
// lies inside the window.
TEST_F(MainMenuWindowsTest, WindowTitlesAreClearOfTheRowsBelowThem)
{
    StartMenu();
    for (const char* name : {"WindowInfo", "WindowNewGame", "WindowLoadGame", "WindowSettingsConsole", "WindowSettings",
                             "WindowArtbook", "WindowCredits"}) {
        SCOPED_TRACE(name);
        GameObject* window = Window(name);
        window->SetActive(true);
        Tick();
        const UIRect frame = window->GetComponent<RectTransform>()->ScreenRect();
        GameObject* title = window->FindChild("Header") ? window->FindChild("Header") : window->FindChild("Title");
        ASSERT_NE(title, nullptr);
        const UIRect titleRect = title->GetComponent<RectTransform>()->ScreenRect();
        for (std::size_t i = 0; i < window->ChildCount(); ++i) {
            GameObject* part = window->GetChild(i);
            // A hidden part (the new game's extra-settings panel, which covers the window while
            // shown) covers nothing.
            if (!part->ActiveSelf()) continue;
            const UIRect rect = part->GetComponent<RectTransform>()->ScreenRect();
            const UIRect inside = rect.Intersect(frame);
            EXPECT_EQ(inside, rect) << part->Name() << " leaves the window";
            if (part == title) continue;
            const UIRect shared = rect.Intersect(titleRect);
            EXPECT_EQ(shared.width * shared.height, 0.0f) << part->Name() << " covers the title";
        }
        window->SetActive(false);
        Tick();
    }
}

// The menu, its settings window and its new-game window are photographed as the player sees
// them, each window opened by its entry, into 1280x720 PNGs. They land in the
// folder CINDRAL_SCREENSHOT_DIR names (docs/screenshots/ keeps them), else in the test's own.
TEST_F(MainMenuWindowsTest, TheMenuAndItsWindowsArePhotographedAsShown)
{
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : folder.Path() / "shots";
    fs::create_directories(into);
    StartMenu();
    // The logo's reveal is over and the highlight has settled.
    Tick(static_cast<int>(20.0f / Application::kHeadlessStep));
    auto shoot = [&](const char* name) {
        const fs::path file = into / name;
        fs::remove(file);
        app->Render().CaptureScreenshotTo(file);
        Tick();
        const auto picture = Brasswick::Engine::RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
        EXPECT_EQ(picture->Height(), 720);
    };
    shoot("boot-menu-headless.png");
    ClickOn(Entry("Settings"));
    Tick(30);
    ASSERT_EQ(Current(), Window("WindowSettingsConsole")->GetComponent<UIWindow>());
    // The full window, with its key-binding rows (every screen sets it up; none opens it).
    Manager().Open<Dungeon::UI::UIWindowSettings>();
    Tick(30);
    ASSERT_EQ(Current(), Window("WindowSettings")->GetComponent<UIWindow>());
    shoot("menu-settings-headless.png");
    Manager().Close();
    Tick(30);
    // The soundtrack with its first track playing.
    ClickOn(Entry("Soundtrack"));
    Tick(30);
    ASSERT_EQ(Current(), Window("WindowSoundtrack")->GetComponent<UIWindow>());
    ClickOn(Window("WindowSoundtrack/Tracks/Viewport/Content/Track_Menu"));
    Tick(10);
    shoot("menu-soundtrack-headless.png");
    Manager().Close();
    Tick(30);
    // Under touch the load window lists the ten slots: they scroll inside it, clear of Back.
    WriteSave(1, STATE::STARHOLD, 10);
    // A third slot whose info no longer reads: it is listed as damaged.
    WriteSave(2, STATE::STARHOLD, 20);
    {
        std::ofstream cut(Saves() / "2" / "SaveState.sav", std::ios::trunc);
        cut << "{ not json";
    }
    // As a start of the game reads the slots.
    SaveManager::RefreshSaveStates();
    ClickOn(Entry("Load"));
    Tick(30);
    ASSERT_NE(dynamic_cast<UIWindowLoadGame*>(Current()), nullptr);
    shoot("menu-load-headless.png");
    Manager().Close();
    Tick(30);
    ClickOn(Entry("NewGame"));
    Tick(30);
    ASSERT_NE(dynamic_cast<UIWindowNewGame*>(Current()), nullptr);
    // One option on, so that both states of the toggles show.
    Window("WindowNewGame/Ironman")->GetComponent<Toggle>()->SetIsOn(true);
    Tick(10);
    shoot("menu-newgame-headless.png");
    // The extra campaign settings over it, with one choice that disables achievements.
    ClickOn(Window("WindowNewGame/ExtraSettingsButton"));
    Tick(10);
    ASSERT_TRUE(Window("WindowNewGame/ExtraSettings")->ActiveInHierarchy());
    ClickOn(Window("WindowNewGame/ExtraSettings/Awakening"));
    Tick(10);
    shoot("menu-newgame-extra-headless.png");
}

// Closing the load window once no save is left hides Continue and moves its focus to New game.
TEST_F(MainMenuWindowsTest, ClosingTheLoadWindowWithNoSaveLeftHidesContinue)
{
    WriteSave(0, STATE::STARHOLD, 10);
    StartMenu(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    ASSERT_EQ(Selected(), Entry("Continue"));
    Click("Load");
    ASSERT_NE(dynamic_cast<UIWindowLoadGame*>(Current()), nullptr);
    fs::remove_all(Saves());
    SaveManager::RefreshSaveStates();
    Press(Window("WindowLoadGame/Back"));
    Tick();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(Selected(), Entry("NewGame"));
    EXPECT_EQ(EventSystem::Current()->FirstSelectedGameObject(), Entry("NewGame"));
}

// A failed load shows the information window with the error in its message; validating it
// opens the load window again, which still loads although the latch stays set.
TEST_F(MainMenuWindowsTest, AFailedLoadShowsTheErrorAndTheLoadWindowStillLoads)
{
    WriteSave(0, STATE::STARHOLD, 10);
    WriteSave(1, STATE::STARHOLD, 50);
    std::ofstream(Saves() / "1" / "Meta.sav", std::ios::trunc) << "{ not a record";
    const std::string before = SaveTests::Snapshot(Saves());
    StartMenu(ControllerManager::CONTROLLER_TYPE::MOUSE);

    Click("Continue");
    Settle();
    ASSERT_NE(dynamic_cast<UIWindowInfo*>(Current()), nullptr);
    EXPECT_EQ(Text("WindowInfo/Title"), "Saved games");
    const std::string message = Text("WindowInfo/Message");
    EXPECT_EQ(message.rfind("This save could not be loaded: ", 0), 0u) << message;
    EXPECT_GT(message.size(), std::string("This save could not be loaded: ").size()) << "the error is shown";
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(SaveTests::Snapshot(Saves()), before) << "nothing deleted or overwritten";

    Press(Window("WindowInfo/Validate"));
    auto* load = dynamic_cast<UIWindowLoadGame*>(Current());
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(load->Entries().size(), 2u) << "the other slot is still listed";
    EXPECT_TRUE(MainMenu::clicked);

    // The healthy slot, from the window: the latch is neither tested nor set.
    GameObject* healthy = nullptr;
    for (const auto& entry : load->Entries()) {
        const Label* line = entry->FindChild("Line1")->GetComponent<Label>();
        if (line->Text() == SaveManager::Get(0)->GetName()) healthy = entry.Get();
    }
    Press(healthy);
    Settle();
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::meta);
    ASSERT_NE(SaveManager::Get(), nullptr);
    EXPECT_EQ(SaveManager::Get()->data.index, 0);
}

// Loading from the load window leaves the latch as it is: clear, it stays clear.
TEST_F(MainMenuWindowsTest, LoadingFromTheLoadWindowDoesNotSetTheLatch)
{
    WriteSave(0, STATE::STARHOLD, 10);
    StartMenu(ControllerManager::CONTROLLER_TYPE::MOUSE);
    Click("Load");
    auto* load = dynamic_cast<UIWindowLoadGame*>(Current());
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(load->Entries().size(), 1u);
    Press(load->Entries().front().Get());
    EXPECT_EQ(Current(), nullptr) << "the window closes first";
    EXPECT_FALSE(MainMenu::clicked);
    Settle();
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::meta);
    EXPECT_FALSE(MainMenu::clicked);
}

// The achievements entry asks the store for its window: the local store shows it; a store that
// cannot gets an information window instead, which its validation closes.
TEST_F(MainMenuWindowsTest, AchievementsThatCannotBeShownOpenAnInformationWindow)
{
    for (const bool storeFails : {false, true}) {
        SCOPED_TRACE(storeFails ? "a failing store" : "the local store");
        Brasswick::Platform::Platform::ResetForTests();
        if (storeFails) {
            Brasswick::Platform::Platform::Initialize(menuPlatform, nullptr);
        } else {
            GameInitialize::InitializePlatform();
        }
        StartMenu();
        Click("Achievements");
        Tick(5);
        if (!storeFails) {
            EXPECT_EQ(Current(), nullptr);
        } else {
            EXPECT_EQ(menuPlatform->achievementWindows, 1);
            ASSERT_NE(dynamic_cast<UIWindowInfo*>(Current()), nullptr);
            EXPECT_EQ(Text("WindowInfo/Title"), "Achievements");
            EXPECT_EQ(Text("WindowInfo/Message"), "The achievements could not be shown. Please try again later.");
            Press(Window("WindowInfo/Validate"));
            EXPECT_EQ(Current(), nullptr);
        }
        CloseGame();
    }
}

// New game from its window makes the campaign (the tutorial skip reaching its story record)
// before switching.
TEST_F(MainMenuWindowsTest, TheNewGameWindowStartsACampaign)
{
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "tutorial skipped" : "with the tutorial");
        StartMenu();
        Click("NewGame");
        auto* window = dynamic_cast<UIWindowNewGame*>(Current());
        ASSERT_NE(window, nullptr);
        if (skip) Window("WindowNewGame/SkipTutorial")->GetComponent<Toggle>()->SetIsOn(true);
        Press(Window("WindowNewGame/Confirm"));
        EXPECT_EQ(Current(), nullptr);
        ASSERT_NE(SaveManager::Get(), nullptr);
        ASSERT_NE(SaveManager::Get()->dataStarhold, nullptr);
        ASSERT_NE(SaveManager::Get()->dataStarhold->story, nullptr);
        EXPECT_EQ(SaveManager::Get()->dataStarhold->story->tutorialIntroEnded, skip);
        for (const auto& entry : fs::recursive_directory_iterator(Saves(), fs::directory_options::none)) {
            EXPECT_FALSE(entry.is_regular_file()) << "written without ironman: " << entry.path();
        }
        Settle();
        EXPECT_EQ(&GameStateConfig::Current(), skip ? &GameStateConfig::meta : &GameStateConfig::intro);
        CloseGame();
    }
}

// The real devices, through the platform's input layer: the mouse clicks New game and then
// Confirm; the arrows and Enter, like the d-pad and A, reach Load and open it.
TEST_F(MainMenuWindowsTest, TheDevicesDriveTheMenu)
{
    StartMenu();
    // Headless runs keep the scripted UI source; a window reads the devices like this.
    EventSystem::Current()->SetInputSource(&app->UIInput());
    ClickOn(Entry("NewGame"));
    ASSERT_NE(dynamic_cast<UIWindowNewGame*>(Current()), nullptr);
    Tick(2);
    ClickOn(Window("WindowNewGame/Confirm"));
    EXPECT_TRUE(MainMenu::clicked);
    EXPECT_NE(SaveManager::Get(), nullptr) << "a campaign was made";
    Settle();
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::intro);
    CloseGame();

    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "d-pad and A" : "arrows and Enter");
        StartMenu();
        EventSystem::Current()->SetInputSource(&app->UIInput());
        if (pad) {
            Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 0));
            Tick();
        }
        // The default entry (New game) is selected from the start: the first move goes down to Load.
        EXPECT_EQ(Selected(), Entry("NewGame"));
        pad ? Pad(GamepadButton::DpadDown) : Key(KeyCode::DownArrow);
        EXPECT_EQ(Selected(), Entry("Load")) << (Selected() ? Selected()->Name() : "nothing selected");
        pad ? Pad(GamepadButton::South) : Key(KeyCode::Return);
        EXPECT_NE(dynamic_cast<UIWindowLoadGame*>(Current()), nullptr);
        CloseGame();
    }
}

// A window open over the menu: a click on an entry lands on the dimmer (no entry runs, no other
// window opens) and the arrows and Enter act only inside the window, the menu's highlight
// staying put. After the close the entries work again.
TEST_F(MainMenuWindowsTest, AnOpenWindowKeepsClicksAndKeysOffTheMenu)
{
    StartMenu();
    UseDevices();
    ClickOn(Entry("Credits"));
    Tick(30);
    ASSERT_NE(dynamic_cast<UIWindowCredits*>(Current()), nullptr);
    GameObject* highlight = Entry("Highlight");
    const glm::vec3 highlightAt = highlight->GetTransform().LocalPosition();
    ClickOn(Entry("NewGame"));
    Tick(2);
    EXPECT_NE(dynamic_cast<UIWindowCredits*>(Current()), nullptr) << "the click hit the dimmer";
    for (KeyCode key : {KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::DownArrow}) {
        Key(key);
        GameObject* at = Selected();
        EXPECT_TRUE(at == nullptr || at == Window("WindowCredits/Back")) << at->Name();
    }
    EXPECT_EQ(highlight->GetTransform().LocalPosition(), highlightAt);
    Key(KeyCode::Return);
    Tick(2);
    EXPECT_EQ(Current(), nullptr) << "Enter pressed the window's own Back";
    Tick(30);
    ClickOn(Entry("NewGame"));
    Tick(2);
    EXPECT_NE(dynamic_cast<UIWindowNewGame*>(Current()), nullptr) << "the entries work again";
}

// Releasing Escape presses the close button of each window the menu opens, once; Backspace has
// no window role. The information window has no Escape.
TEST_F(MainMenuWindowsTest, EscapeClosesEachWindowLikeItsBack)
{
    StartMenu();
    UseDevices();
    for (const char* entry : {"NewGame", "Load", "Settings", "Credits", "Artbook", "Soundtrack"}) {
        SCOPED_TRACE(entry);
        Click(entry);
        Tick(3);
        ASSERT_NE(Current(), nullptr);
        UIWindow* opened = Current();
        Key(KeyCode::Backspace);
        Tick(2);
        EXPECT_EQ(Current(), opened) << "Backspace closes nothing";
        Key(KeyCode::Escape);
        Tick(2);
        EXPECT_EQ(Current(), nullptr);
        Tick(30);
    }

    int validated = 0;
    menu->OpenInfo("Title", "Message", [&] { ++validated; });
    Tick(3);
    Key(KeyCode::Escape);
    Tick(2);
    EXPECT_NE(dynamic_cast<UIWindowInfo*>(Current()), nullptr);
    EXPECT_EQ(validated, 0);
}

// Under the gamepad the focus comes back to the entry that opened the window.
TEST_F(MainMenuWindowsTest, ClosingAWindowGivesTheGamepadFocusBackToItsEntry)
{
    StartMenu(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    UseDevices();
    Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 0));
    Tick();
    Pad(GamepadButton::DpadDown);
    ASSERT_EQ(Selected(), Entry("Load"));
    Pad(GamepadButton::South);
    Tick(2);
    ASSERT_NE(dynamic_cast<UIWindowLoadGame*>(Current()), nullptr);
    EXPECT_NE(Selected(), Entry("Load"));
    Press(Window("WindowLoadGame/Back"));
    Tick(3);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Selected(), Entry("Load")) << (Selected() ? Selected()->Name() : "none");
}

} // namespace
} // namespace Cindral::Boot::MenuTests

namespace Cindral::Boot::MenuTests {
namespace {

// The artbook entry opens the book at page 1 under a context layer of its own; the arrows stop
// at the first page, and leaving the window drops the page and the layer.
TEST_F(MainMenuWindowsTest, TheArtbookLeafsThroughThePagesUnderItsOwnContextLayer)
{
    StartMenu();
    GameObject* pageObject = Window("WindowArtbook/Page");
    ASSERT_NE(pageObject, nullptr);
    auto* page = pageObject->GetComponent<Image>();
    const auto shown = [&] { return page->Enabled() && page->GetSprite() != nullptr; };

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first opening" : "opened again");
        Click("Artbook");
        ASSERT_NE(dynamic_cast<Dungeon::UI::UIWindowArtbook*>(Current()), nullptr);
        EXPECT_EQ(AssetBundleArtbookHelper::currentId, 1);
        EXPECT_TRUE(shown());
        EXPECT_EQ(page->GetSprite(), AssetBundleArtbookHelper::currentPage);
        EXPECT_TRUE(GameContextSystem::HasContext(Contexts::GameContextMainMenuArtbook::Instance()));
        EXPECT_FALSE(GameContextSystem::HasContext(GameContextMainMenu::Instance()))
            << "the menu's context is beneath the artbook's layer";
        // The menu's legend carries the artbook's hints (shown only under the gamepad).
        auto* legend = Dungeon::UI::ControllerManager::GetControllerHelper();
        ASSERT_NE(legend, nullptr) << "the menu registers its legend";
        EXPECT_EQ(legend->GetAction(1).text,
                  Brasswick::Engine::LocalizationManager::GetTranslation("Switch/Action_MovePage").value_or(""));
        EXPECT_NE(legend->GetAction(1).text, "");

        Press(Window("WindowArtbook/Previous"));
        EXPECT_EQ(AssetBundleArtbookHelper::currentId, 1) << "nothing before the first page";
        // A page moved and zoomed comes back to its rest zoom on the next page.
        pageObject->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        Press(Window("WindowArtbook/Next"));
        EXPECT_EQ(AssetBundleArtbookHelper::currentId, 2);
        EXPECT_EQ(page->GetSprite(), AssetBundleArtbookHelper::currentPage);
        EXPECT_EQ(pageObject->GetTransform().LocalScale(), glm::vec3(1.0f));

        Press(Window("WindowArtbook/Back"));
        EXPECT_EQ(Current(), nullptr);
        EXPECT_EQ(AssetBundleArtbookHelper::currentId, 1);
        EXPECT_EQ(AssetBundleArtbookHelper::currentPage, nullptr);
        EXPECT_FALSE(shown());
        EXPECT_FALSE(GameContextSystem::HasContext(Contexts::GameContextMainMenuArtbook::Instance()));
        EXPECT_TRUE(GameContextSystem::HasContext(GameContextMainMenu::Instance()));
        EXPECT_EQ(legend->GetAction(1).text, "") << "closing empties the artbook's slots";
    }
}

// Without the artbook's package the window still opens, shows no page and leaves the menu as
// it found it.
TEST_F(MainMenuWindowsTest, WithoutTheArtbookPackageTheWindowShowsNoPage)
{
    fs::remove_all(Content() / "pictures" / "artbook");
    StartMenu();
    auto* page = Window("WindowArtbook/Page")->GetComponent<Image>();
    Click("Artbook");
    ASSERT_NE(dynamic_cast<Dungeon::UI::UIWindowArtbook*>(Current()), nullptr);
    EXPECT_FALSE(page->Enabled());
    Press(Window("WindowArtbook/Next"));
    EXPECT_FALSE(page->Enabled());
    Press(Window("WindowArtbook/Back"));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(GameContextMainMenu::Instance()));
}

} // namespace
} // namespace Cindral::Boot::MenuTests

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::UI::UIWindowSoundtrack;
using Dungeon::UI::UIWindowSoundtrackMusic;

// The menu with a pad plugged in, so that the windows read its sticks and shoulders.
class MainMenuExtrasTest : public MainMenuWindowsTest {
protected:
    void StartWithPad()
    {
        StartMenu();
        UseDevices();
        Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 0));
        Tick();
    }
    void Axis(GamepadAxis axis, float value)
    {
        Script().Queue(Next(), DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, 0, static_cast<int>(axis), value));
        Tick();
    }
    GameObject* Track(const std::string& name) { return Window("WindowSoundtrack/Tracks/Viewport/Content/" + name); }
    UIWindowSoundtrackMusic* Music(const std::string& name) { return Track(name)->GetComponent<UIWindowSoundtrackMusic>(); }
    std::string Icon(const std::string& name) { return Track(name)->FindChild("Icon")->GetComponent<Image>()->SpriteName(); }
    int Calls(AudioCall::Kind kind, const std::string& path, float* at = nullptr)
    {
        int count = 0;
        for (const AudioCall& call : Recorder().Calls()) {
            if (call.kind != kind || call.path != path) continue;
            ++count;
            if (at) *at = static_cast<float>(call.time);
        }
        return count;
    }
};

// What is tested: the credits scroll with the pad's left stick.
// Actions: open the credits, hold the stick down, then up, for some frames.
// Expected: the scrollbar moves by the axis over 500 each frame (the frame rate sets the speed),
// kept within its range; nothing moves without a deflection.
TEST_F(MainMenuExtrasTest, TheCreditsScrollWithTheLeftStick)
{
    StartWithPad();
    Click("Credits");
    auto* scrollbar = Window("WindowCredits/Scroll/Scrollbar")->GetComponent<Scrollbar>();
    Tick(2);
    const float top = scrollbar->Value();
    Tick(5);
    EXPECT_FLOAT_EQ(scrollbar->Value(), top) << "no deflection, no scroll";
    Axis(GamepadAxis::LeftY, -0.5f);
    // The input map's reading of the stick (its dead zone applied).
    const float axis = ControllerManager::Player()->GetAxis(1);
    ASSERT_LT(axis, 0.0f);
    const float first = scrollbar->Value();
    Tick(10);
    EXPECT_NEAR(scrollbar->Value(), first + 10 * axis / 500.0f, 1e-4f);
    Axis(GamepadAxis::LeftY, 1.0f);
    Tick(600);
    EXPECT_FLOAT_EQ(scrollbar->Value(), 1.0f) << "held within the range";
    Axis(GamepadAxis::LeftY, 0.0f);
}

// What is tested: the artbook's zoom, pan and shoulder paging with a pad.
// Actions: open the artbook; deflect the right stick a little, then fully; pan with the left
// stick; page with the shoulders; at the last page try the next one.
// Expected: below 0.1 nothing zooms; the zoom grows by z x frame time x 2 up to scaleMax; the pan
// moves the page against the stick, held within +-(s x 1284 - 1284) / 2 and +-(s x 907 - 907) / 2;
// a page turn resets zoom and centre; no paging before page 1 or past the last page.
TEST_F(MainMenuExtrasTest, TheArtbookZoomsPansAndPagesWithThePad)
{
    StartWithPad();
    Click("Artbook");
    auto* book = dynamic_cast<Dungeon::UI::UIWindowArtbook*>(Current());
    ASSERT_NE(book, nullptr);
    GameObject* page = Window("WindowArtbook/Page");
    auto* rect = page->GetComponent<RectTransform>();
    const float dt = Application::kHeadlessStep;

    Axis(GamepadAxis::RightY, 0.05f);
    Tick(5);
    EXPECT_FLOAT_EQ(page->GetTransform().LocalScale().x, 1.0f) << "under the dead zone";
    Axis(GamepadAxis::LeftX, 1.0f);
    Tick(5);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f)) << "a page at zoom 1 cannot move";
    Axis(GamepadAxis::LeftX, 0.0f);

    Axis(GamepadAxis::RightY, 0.5f);
    // The input map's reading of the stick (its dead zone applied).
    const float z = ControllerManager::Player()->GetAxis(11);
    ASSERT_GE(z, 0.1f);
    const float before = page->GetTransform().LocalScale().x;
    Tick(3);
    EXPECT_NEAR(page->GetTransform().LocalScale().x, before + 3 * z * dt * 2.0f, 1e-4f);
    Axis(GamepadAxis::RightY, 1.0f);
    Tick(300);
    const float s = page->GetTransform().LocalScale().x;
    EXPECT_FLOAT_EQ(s, book->scaleMax);
    Axis(GamepadAxis::RightY, 0.0f);

    Axis(GamepadAxis::LeftX, 1.0f);
    Tick(2);
    EXPECT_LT(rect->AnchoredPosition().x, 0.0f) << "the stick right moves the page left";
    Tick(600);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -(s * 1284.0f - 1284.0f) / 2.0f);
    Axis(GamepadAxis::LeftX, 0.0f);
    Axis(GamepadAxis::LeftY, -1.0f);
    Tick(600);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, (s * 907.0f - 907.0f) / 2.0f);
    Axis(GamepadAxis::LeftY, 0.0f);

    Pad(GamepadButton::RightShoulder);
    EXPECT_EQ(AssetBundleArtbookHelper::currentId, 2);
    EXPECT_FLOAT_EQ(page->GetTransform().LocalScale().x, 1.0f) << "a page turn resets the zoom";
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f)) << "and the centre";
    Pad(GamepadButton::LeftShoulder);
    EXPECT_EQ(AssetBundleArtbookHelper::currentId, 1);
    Pad(GamepadButton::LeftShoulder);
    EXPECT_EQ(AssetBundleArtbookHelper::currentId, 1) << "nothing before the first page";
    AssetBundleArtbookHelper::currentId = AssetBundleArtbookHelper::NB_PAGE;
    Pad(GamepadButton::RightShoulder);
    EXPECT_EQ(AssetBundleArtbookHelper::currentId, AssetBundleArtbookHelper::NB_PAGE) << "nothing past the last";
    book->Next();
    EXPECT_EQ(AssetBundleArtbookHelper::currentId, AssetBundleArtbookHelper::NB_PAGE);
}

// What is tested: the soundtrack plays one track at a time.
// Actions: open it from the menu, play a track, play another, let the second end, play it
// again, close the window.
// Expected: the window's layer while open; the track starts at once with the stop icon; the next
// one stops the first with a half-second fade (its icon back to play); a track that ended shows
// play again a frame later; closing fades the playing track out and drops the layer.
TEST_F(MainMenuExtrasTest, TheSoundtrackPlaysOneTrackAtATime)
{
    StartMenu();
    Click("Soundtrack");
    auto* window = dynamic_cast<UIWindowSoundtrack*>(Current());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->musics.size(), 4u);
    EXPECT_TRUE(GameContextSystem::HasContext(Contexts::GameContextMainMenuSoundtrack::Instance()));
    for (const char* track : {"Track_Menu", "Track_Hub"}) EXPECT_EQ(Icon(track), window->iconPlay) << track;
    const std::string menuTheme = Music("Track_Menu")->fmodEvent;
    const std::string hubTheme = Music("Track_Hub")->fmodEvent;
    Recorder().Clear();

    Press(Track("Track_Menu"));
    EXPECT_TRUE(Music("Track_Menu")->isPlaying);
    EXPECT_EQ(Icon("Track_Menu"), window->iconStop);
    EXPECT_EQ(Calls(AudioCall::Kind::Start, menuTheme), 1);

    Press(Track("Track_Hub"));
    EXPECT_FALSE(Music("Track_Menu")->isPlaying);
    EXPECT_TRUE(Music("Track_Hub")->isPlaying);
    EXPECT_EQ(Icon("Track_Menu"), window->iconPlay);
    EXPECT_EQ(Icon("Track_Hub"), window->iconStop);
    EXPECT_EQ(Calls(AudioCall::Kind::Start, hubTheme), 1) << "at once";
    EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, menuTheme), 0) << "the other fades out first";
    Tick(10);
    EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, menuTheme), 0) << "a third of a second in";
    Tick(10);
    EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, menuTheme), 1) << "stopped after half a second";

    // The music ends by itself.
    Music("Track_Hub")->Event()->Stop(0.0f);
    Tick();
    EXPECT_FALSE(Music("Track_Hub")->isPlaying);
    EXPECT_EQ(Icon("Track_Hub"), window->iconPlay) << "a frame after it ended";

    Press(Track("Track_Hub"));
    ASSERT_TRUE(Music("Track_Hub")->isPlaying);
    Recorder().Clear();
    Press(Window("WindowSoundtrack/Back"));
    Tick(20);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, hubTheme), 1) << "closing fades it out";
    EXPECT_FALSE(GameContextSystem::HasContext(Contexts::GameContextMainMenuSoundtrack::Instance()));
}

} // namespace
} // namespace Cindral::Boot::MenuTests
