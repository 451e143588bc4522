#include "MainMenuFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "ui/contexts/GameContextMainMenu.h"
#include "ui/input/ControllerHelper.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/KeyCode.h"

#include <cmath>
#include <fstream>

namespace Cindral::Boot::MenuTests {
namespace {

using Kind = AudioCall::Kind;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Engine::Scene;

class MainMenuTest : public MainMenuFixture {};

bool HasCommand(const std::string& name)
{
    const auto& commands = Brasswick::Log::Console::commands;
    return std::any_of(commands.begin(), commands.end(), [&](const auto& entry) { return entry.first == name; });
}

// On creation the overlay's shader values are reset and Continue is hidden, before anything
// of the start has run; the start then plays the ambience (fading in over 3 s) and the music
// (at once), publishes the team colours and registers the three report providers.
TEST_F(MainMenuTest, CreationResetsTheOverlayAndTheStartPlaysTheMenusSound)
{
    WriteSave(0, STATE::STARHOLD, 10);
    StartGame();
    ShaderGlobals::SetGlobalFloat("Lumivellslider", 0.7f);
    ShaderGlobals::SetGlobalFloat("HUBLUMIVELL", 0.2f);
    OpenMenu();
    EXPECT_EQ(ShaderGlobals::GetGlobalFloat("Lumivellslider"), 0.0f);
    EXPECT_EQ(ShaderGlobals::GetGlobalFloat("HUBLUMIVELL"), 1.0f);
    EXPECT_FALSE(ContinueShown()) << "hidden until the saves are looked at, even with one";
    EXPECT_FALSE(HasCommand("DefaultInfo"));
    EXPECT_EQ(ShaderGlobals::All().count("CindralPrimaryColor"), 0u);

    Tick(2);
    EXPECT_NE(AssetBundleArtbookHelper::artbookBundle, nullptr) << "the artbook is loaded at the start";
    EXPECT_NE(AssetBundleArtbookHelper::currentPage, nullptr);
    ASSERT_NE(menu->ambMenu, nullptr);
    ASSERT_NE(menu->mainMenu, nullptr);
    EXPECT_EQ(menu->ambMenu->GetEventPath(), "event:/Ambiance/AMB_sfx_Menu_Intro");
    EXPECT_EQ(menu->mainMenu->GetEventPath(), "event:/Music/M_Music_MainMenu");
    EXPECT_EQ(Calls(Kind::Start, "event:/Ambiance/AMB_sfx_Menu_Intro").size(), 1u);
    EXPECT_EQ(Calls(Kind::Start, "event:/Music/M_Music_MainMenu").size(), 1u);
    EXPECT_EQ(menu->mainMenu->Volume(), 1.0f) << "the music starts without fade";
    EXPECT_LT(menu->ambMenu->Volume(), 0.1f);
    Tick(45);
    EXPECT_GT(menu->ambMenu->Volume(), 0.2f) << "half way through its 3 s fade-in";
    Tick(40);
    EXPECT_LT(menu->ambMenu->Volume(), 1.0f);
    Tick(8);
    EXPECT_EQ(menu->ambMenu->Volume(), 1.0f);

    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), GameplayConfig::riraPrimaryColor);
    EXPECT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), GameplayConfig::riraPrimaryIntensity);
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), GameplayConfig::riraSecondaryColor);
    for (const char* name : {"DefaultInfo", "Hierarchy", "GameContext"}) EXPECT_TRUE(HasCommand(name)) << name;
    for (const auto& [name, command] : Brasswick::Log::Console::commands) {
        if (name == "Hierarchy") {
            EXPECT_NE(command().find("MainMenuCanvas"), std::string::npos);
        }
        if (name == "DefaultInfo") {
            EXPECT_EQ(command(), GameConfig::ReportDefaultInfo());
        }
    }
    EXPECT_TRUE(ContinueShown());
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type != LogType::Log) ADD_FAILURE() << entry.message;
    }
}

// Reached without the configuration scene (a menu opened on its own), the start loads it
// before it plays anything; with it loaded, nothing is loaded again.
TEST_F(MainMenuTest, TheStartLoadsTheConfigurationSceneWhenItIsMissing)
{
    for (const bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "Config loaded" : "Config missing");
        StartGame(preloaded);
        const Scene* config = app->Scenes().GetSceneByName("Config");
        OpenMenu();
        Tick();
        if (!preloaded) {
            EXPECT_EQ(menu->ambMenu, nullptr) << "nothing plays before the configuration is there";
        }
        Tick(10);
        EXPECT_TRUE(Loaded("Config"));
        if (preloaded) {
            EXPECT_EQ(app->Scenes().GetSceneByName("Config"), config);
        }
        ASSERT_NE(menu->ambMenu, nullptr);
        EXPECT_TRUE(menu->ambMenu->IsValid());
        CloseGame();
    }
}

// Continue stands for the most recent save: hidden without one (no "Saves" folder at all, or
// an empty one), otherwise shown, the default entry, and on the save updated last, whatever
// its slot.
TEST_F(MainMenuTest, ContinueFollowsTheMostRecentSave)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, long>> saves;  // slot, date
        bool emptyFolder;
        int latest;  // -1: none
    } cases[] = {
        {"no Saves folder", {}, false, -1},
        {"an empty Saves folder", {}, true, -1},
        {"one save", {{3, 50}}, false, 3},
        {"the latest in the middle slot", {{0, 10}, {1, 300}, {2, 20}}, false, 1},
        {"the latest in the last slot", {{0, 10}, {4, 30}, {2, 20}}, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Saves());
        if (c.emptyFolder) fs::create_directories(Saves());
        for (const auto& [slot, date] : c.saves) WriteSave(slot, STATE::STARHOLD, date);
        ASSERT_EQ(fs::exists(Saves()), c.emptyFolder || !c.saves.empty());
        StartMenu();

        EXPECT_EQ(ContinueShown(), c.latest >= 0);
        if (c.latest >= 0) {
            ASSERT_NE(menu->lastSaveState, nullptr);
            EXPECT_EQ(menu->lastSaveState->data.index, c.latest);
            EXPECT_EQ(menu->defaultSelected.Get(), Entry("Continue"));
        } else {
            EXPECT_EQ(menu->lastSaveState, nullptr);
            EXPECT_EQ(menu->defaultSelected.Get(), Entry("NewGame"));
        }
        CloseGame();
    }
}

// Refreshing after the saves changed: a remaining save keeps Continue; none hides it and
// hands its focus to New game, and only its focus.
TEST_F(MainMenuTest, RefreshingWithoutSavesHidesContinueAndMovesItsFocus)
{
    WriteSave(0, STATE::STARHOLD, 10);
    WriteSave(1, STATE::STARHOLD, 20);
    StartMenu();
    ASSERT_TRUE(ContinueShown());

    fs::remove_all(Saves() / "1");
    SaveManager::RefreshSaveStates();
    menu->RefreshContinue();
    EXPECT_TRUE(ContinueShown());
    EXPECT_EQ(menu->lastSaveState->data.index, 0);

    fs::remove_all(Saves());
    SaveManager::RefreshSaveStates();
    menu->RefreshContinue();
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(menu->lastSaveState, nullptr);
    EXPECT_EQ(menu->defaultSelected.Get(), Entry("NewGame"));
}

// Continue loads the latest save behind the loading screen and switches to the state it was
// saved in: the hub, or the mission with the restore flag set in the switch's callback. The
// loading screen fades in once, for the load, and the switch does not show it again.
TEST_F(MainMenuTest, ContinueLoadsTheLatestSaveIntoTheStateItWasSavedIn)
{
    const struct {
        STATE state;
        const GameStateConfig::State* target;
        const char* stub;
        bool restoring;
    } cases[] = {
        {STATE::STARHOLD, &GameStateConfig::meta, "StarholdGlobal", false},
        {STATE::DUNGEON, &GameStateConfig::dungeon, "Exploration", true},
        {STATE::BATTLE, &GameStateConfig::dungeon, "Exploration", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stub + std::string(c.state == STATE::BATTLE ? " (battle)" : ""));
        fs::remove_all(Saves());
        WriteSave(0, STATE::STARHOLD, 10);
        WriteSave(2, c.state, 40);
        Dungeon::Exploration::DungeonManager::isLoadingSave = false;
        StartMenu();
        ASSERT_EQ(menu->lastSaveState->data.index, 2);
        ASSERT_EQ(menu->lastSaveState->data.state, c.state);
        int fadeIns = 0;
        float alpha = LoadingShown() ? UILoading::Instance()->Alpha() : 0.0f;
        bool flagAtSwitchEnd = false;
        bool switchSeen = false;

        Click("Continue");
        Click("Continue");
        EXPECT_TRUE(MainMenu::clicked);
        for (int i = 0; i < 200 && (!switchSeen || GameStateSwitch::IsRunning()); ++i) {
            const float before = alpha;
            Tick();
            alpha = LoadingShown() ? UILoading::Instance()->Alpha() : 0.0f;
            if (before <= 0.0f && alpha > 0.0f) ++fadeIns;
            if (GameStateSwitch::IsRunning()) {
                switchSeen = true;
                flagAtSwitchEnd = Dungeon::Exploration::DungeonManager::isLoadingSave;
            }
        }
        ASSERT_TRUE(switchSeen);
        EXPECT_EQ(&GameStateConfig::Current(), c.target);
        EXPECT_TRUE(Loaded(c.stub));
        EXPECT_FALSE(Loaded("MainMenuTablet"));
        EXPECT_EQ(Dungeon::Exploration::DungeonManager::isLoadingSave, c.restoring);
        EXPECT_EQ(flagAtSwitchEnd, c.restoring);
        EXPECT_EQ(fadeIns, 1) << "one fade-in for the two clicks and the switch";
        ASSERT_NE(SaveManager::Get(), nullptr);
        EXPECT_EQ(SaveManager::Get()->data.index, 2);
        CloseGame();
    }
}

// The loading screen outlives the menu: a menu unloaded while the fade before its load is
// running leaves that fade with nothing to load (and nothing of the menu to touch).
TEST_F(MainMenuTest, AMenuGoneBeforeTheFadeEndsLoadsNothing)
{
    WriteSave(2, STATE::STARHOLD, 40);
    StartMenu();
    ASSERT_NE(menu->lastSaveState, nullptr);
    Click("Continue");
    ASSERT_TRUE(LoadingShown());
    app->Scenes().UnloadSceneAsync("MainMenuTablet");
    Tick(40);
    ASSERT_FALSE(Loaded("MainMenuTablet"));
    EXPECT_EQ(MainMenu::Instance(), nullptr);
    EXPECT_EQ(SaveManager::Get(), nullptr) << "no slot was read";
    EXPECT_FALSE(GameStateSwitch::IsRunning());
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
}

// New game reports the campaign start, stops the menu's sound and switches behind the shown
// loading screen: to the introduction, or to the hub when the tutorial is skipped. Once New
// game or Continue has started, neither starts anything more.
TEST_F(MainMenuTest, NewGameStartsOneCampaignAndGoesToTheIntroductionOrTheHub)
{
    const struct {
        const char* name;
        bool skipTutorial;
        bool continueFirst;
        const GameStateConfig::State* target;
        const char* stub;
    } cases[] = {
        {"introduction", false, false, &GameStateConfig::intro, "01_IntroTablet"},
        {"tutorial skipped", true, false, &GameStateConfig::meta, "StarholdGlobal"},
        {"after Continue", false, true, &GameStateConfig::meta, "StarholdGlobal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Saves());
        WriteSave(0, STATE::STARHOLD, 10);
        menuPlatform->gameStarts = 0;
        StartMenu();
        GameStateConfig::Current(GameStateConfig::mainMenu);
        Recorder().Clear();
        GameNewSaveState::Data options;
        options.skipTutorial = c.skipTutorial;

        if (c.continueFirst) Click("Continue");
        menu->NewGame(options);
        menu->NewGame(options);
        EXPECT_TRUE(MainMenu::clicked);
        EXPECT_EQ(menuPlatform->gameStarts, c.continueFirst ? 0 : 1);
        if (!c.continueFirst) {
            EXPECT_TRUE(LoadingShown());
            // Over 1 s for the music, 3 s for the ambience: the first frames take them down.
            const float music = menu->mainMenu->Volume();
            const float ambience = menu->ambMenu->Volume();
            Tick(6);
            EXPECT_LT(menu->mainMenu->Volume(), music);
            EXPECT_GT(menu->mainMenu->Volume(), 0.0f);
            EXPECT_LT(menu->ambMenu->Volume(), ambience);
        }
        int switches = 0;
        bool wasRunning = false;
        for (int i = 0; i < 300 && (switches == 0 || GameStateSwitch::IsRunning()); ++i) {
            Tick();
            if (GameStateSwitch::IsRunning() && !wasRunning) ++switches;
            wasRunning = GameStateSwitch::IsRunning();
        }
        EXPECT_EQ(switches, 1);
        EXPECT_EQ(&GameStateConfig::Current(), c.target);
        EXPECT_TRUE(Loaded(c.stub));
        EXPECT_FALSE(Loaded("MainMenuTablet"));
        CloseGame();
    }
}

// A slot that cannot be read fails: the player stays in the menu with the loading screen
// hidden, nothing of the saves is changed, the other slots stay listed, and the latch stays
// set, so Continue stays inert.
TEST_F(MainMenuTest, AFailedLoadLeavesThePlayerInTheMenuWithTheLatchSet)
{
    WriteSave(0, STATE::STARHOLD, 10);
    WriteSave(1, STATE::STARHOLD, 50);
    std::ofstream(Saves() / "1" / "Meta.sav", std::ios::trunc) << "{ not a record";
    const std::string before = SaveTests::Snapshot(Saves());
    StartMenu();
    ASSERT_EQ(menu->lastSaveState->data.index, 1);

    Click("Continue");
    Settle();
    EXPECT_TRUE(Loaded("MainMenuTablet"));
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(MainMenu::clicked);
    EXPECT_EQ(SaveTests::Snapshot(Saves()), before);
    EXPECT_EQ(SaveManager::GetAllSaveStates().size(), 2u);

    Click("Continue");
    Tick(30);
    EXPECT_FALSE(LoadingShown()) << "the latch keeps Continue inert";
}

// The overlay preview follows the key bound to it (the right trigger on a gamepad): held, the
// shader value and the volume's weight reach 1 within 0.5 s with the particles shown; released,
// they go back to 0 within 0.5 s and the particles hide.
TEST_F(MainMenuTest, TheOverlayKeyFadesTheOverlayInAndOut)
{
    const struct {
        const char* name;
        ControllerManager::CONTROLLER_TYPE type;
        DeviceEvent press;
        DeviceEvent release;
    } cases[] = {
        {"keyboard", ControllerManager::CONTROLLER_TYPE::MOUSE, DeviceEvent::Key(KeyCode::Space, true),
         DeviceEvent::Key(KeyCode::Space, false)},
        {"touch, keyboard", ControllerManager::CONTROLLER_TYPE::TOUCH, DeviceEvent::Key(KeyCode::Space, true),
         DeviceEvent::Key(KeyCode::Space, false)},
        {"gamepad", ControllerManager::CONTROLLER_TYPE::GAMEPAD,
         DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, 0, static_cast<int>(GamepadAxis::RightTrigger), 1.0f),
         DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, 0, static_cast<int>(GamepadAxis::RightTrigger), 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartMenu();
        ControllerManager::SetOverrideControllerType(c.type);
        ScriptedInput& script = app->Input().Script();
        script.Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 0));
        Tick(2);
        PostProcessVolume* volume = menu->postProcessVolumeLumivell.Get();
        GameObject* particles = menu->particleRamvelt->GetGameObject();
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->weight, 0.0f);
        EXPECT_FALSE(particles->ActiveSelf());

        script.Queue(Time::FrameCount() + 1, c.press);
        Tick();
        EXPECT_TRUE(particles->ActiveSelf());
        Tick(7);
        EXPECT_GT(ShaderGlobals::GetGlobalFloat("Lumivellslider"), 0.2f);
        EXPECT_LT(ShaderGlobals::GetGlobalFloat("Lumivellslider"), 0.8f);
        Tick(8);
        EXPECT_EQ(ShaderGlobals::GetGlobalFloat("Lumivellslider"), 1.0f);
        EXPECT_EQ(volume->weight, 1.0f);

        script.Queue(Time::FrameCount() + 1, c.release);
        Tick();
        EXPECT_FALSE(particles->ActiveSelf());
        Tick(15);
        EXPECT_EQ(ShaderGlobals::GetGlobalFloat("Lumivellslider"), 0.0f);
        EXPECT_EQ(volume->weight, 0.0f);
        CloseGame();
    }
}

// A release half way in turns the fade round from where it is: the fade in is killed.
TEST_F(MainMenuTest, AReleaseHalfWayTurnsTheOverlayRoundFromWhereItIs)
{
    StartMenu();
    menu->ActiveLumivell();
    Tick(7);
    const float reached = ShaderGlobals::GetGlobalFloat("Lumivellslider");
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 0.8f);
    menu->DeactiveLumivell();
    Tick();
    EXPECT_LT(ShaderGlobals::GetGlobalFloat("Lumivellslider"), reached);
    Tick(20);
    EXPECT_EQ(ShaderGlobals::GetGlobalFloat("Lumivellslider"), 0.0f);
    EXPECT_EQ(menu->postProcessVolumeLumivell->weight, 0.0f);
}

// The title logo shows at once with its reveal at 0, waits its 19 s, then reveals over 2 s;
// the menu runs that long without a warning.
TEST_F(MainMenuTest, TheLogoRevealsAfterItsWait)
{
    StartMenu(1);
    MainMenuLogo* logo = menu->logoSchismarPlus.Get();
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(logo->logoStartTime, 19.0f);
    const struct {
        float seconds;  // since the menu started
        float low;
        float high;
    } checks[] = {{1.0f, 0.0f, 0.0f}, {18.9f, 0.0f, 0.0f}, {20.0f, 0.2f, 0.95f}, {21.2f, 1.0f, 1.0f}};
    const double start = Time::TimeSinceStartup();
    for (const auto& check : checks) {
        while (Time::TimeSinceStartup() - start < check.seconds) {
            // The configuration keeps the engine's log quiet; this run hears every message.
            Brasswick::Engine::Log::SetEnabled(true);
            Tick();
        }
        EXPECT_GE(logo->Transition(), check.low) << check.seconds;
        EXPECT_LE(logo->Transition(), check.high) << check.seconds;
    }
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type != LogType::Log) ADD_FAILURE() << "the running menu logged: " << entry.message;
    }
}

// Each rollover of an entry plays the rollover sound once and slides the highlight to the
// entry's height over 0.3 s; rolling over the entry the highlight is on only plays the
// sound, and an entry that is not active plays none.
TEST_F(MainMenuTest, TheRolloverPlaysOncePerEventAndSlidesTheHighlight)
{
    StartMenu();
    const std::string sound = "event:/UI/M_UI_Rollover_Menu";
    GameObject* load = Entry("Load");
    GameObject* quit = Entry("Quit");
    auto* rolloverLoad = load->GetComponent<MainMenuRollover>();
    auto* rolloverQuit = quit->GetComponent<MainMenuRollover>();
    ASSERT_NE(rolloverLoad, nullptr);
    GameObject* highlight = rolloverLoad->Highlight();
    ASSERT_NE(highlight, nullptr);
    Recorder().Clear();

    PointerEventData pointer;
    rolloverLoad->OnPointerEnter(pointer);
    EXPECT_EQ(Calls(Kind::OneShot, sound).size(), 1u);
    Tick(4);
    const float y = highlight->GetTransform().Position().y;
    EXPECT_NE(y, load->GetTransform().Position().y) << "still sliding";
    Tick(6);
    EXPECT_FLOAT_EQ(highlight->GetTransform().Position().y, load->GetTransform().Position().y);

    // The gamepad's selection moving onto another entry.
    BaseEventData selection;
    rolloverQuit->OnSelect(selection);
    Tick(10);
    EXPECT_FLOAT_EQ(highlight->GetTransform().Position().y, quit->GetTransform().Position().y);
    EXPECT_EQ(Calls(Kind::OneShot, sound).size(), 2u);

    rolloverQuit->OnPointerEnter(pointer);
    EXPECT_EQ(Calls(Kind::OneShot, sound).size(), 3u);
    EXPECT_EQ(MainMenuRollover::current.Get(), quit);

    quit->SetActive(false);
    rolloverQuit->OnPointerEnter(pointer);
    EXPECT_EQ(Calls(Kind::OneShot, sound).size(), 3u);
}

// Leaving the menu (its scene unloaded) unloads the artbook, removes the providers, stops the ambience over 3 s
// and the music over 1 s, resets the context layers and clears the controller legend.
TEST_F(MainMenuTest, DestroyingTheMenuStopsItsSoundAndRemovesItsProviders)
{
    StartMenu();
    ASSERT_NE(Dungeon::UI::GameContextMainMenu::Instance(), nullptr);
    ASSERT_TRUE(GameContextSystem::HasContext(Dungeon::UI::GameContextMainMenu::Instance()));
    auto* legend = app->Scenes().GetSceneByName("ConfigUITablet")->CreateGameObject("Legend")
                       ->AddComponent<Dungeon::UI::ControllerHelper>();
    ControllerManager::SetControllerHelper(legend);
    Brasswick::Log::Console::AddCommand("Blackbox", [] { return std::string("kept"); });
    Recorder().Clear();
    app->Scenes().UnloadSceneAsync("MainMenuTablet");
    Tick(2);
    ASSERT_FALSE(Loaded("MainMenuTablet"));
    EXPECT_EQ(MainMenu::Instance(), nullptr);
    EXPECT_EQ(AssetBundleArtbookHelper::artbookBundle, nullptr);
    EXPECT_EQ(AssetBundleArtbookHelper::currentPage, nullptr);
    for (const char* name : {"DefaultInfo", "Hierarchy", "GameContext"}) EXPECT_FALSE(HasCommand(name)) << name;
    EXPECT_TRUE(HasCommand("Blackbox"));
    const auto ambient = Calls(Kind::StopFadeOut, "event:/Ambiance/AMB_sfx_Menu_Intro");
    const auto music = Calls(Kind::StopFadeOut, "event:/Music/M_Music_MainMenu");
    ASSERT_EQ(ambient.size(), 1u);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(Calls(Kind::Stop, "event:/Ambiance/AMB_sfx_Menu_Intro").size(), 0u) << "faded, not cut";
    EXPECT_FALSE(GameContextSystem::HasContext(Dungeon::UI::GameContextMainMenu::Instance()));
    EXPECT_EQ(ControllerManager::GetControllerHelper(), nullptr) << "the legend is cleared";
}

// Freezing the device: the device in use becomes the build's forced type and the manager's.
TEST_F(MainMenuTest, SetControllerTypeFreezesTheDeviceInUse)
{
    StartMenu();
    for (const auto type : {ControllerManager::CONTROLLER_TYPE::GAMEPAD, ControllerManager::CONTROLLER_TYPE::MOUSE}) {
        GameConfig::OVERRIDE_CONTROLLER_TYPE = false;
        ControllerManager::SetOverrideControllerType(type);
        MainMenu::SetControllerType();
        EXPECT_TRUE(GameConfig::OVERRIDE_CONTROLLER_TYPE);
        EXPECT_EQ(GameConfig::OVERRIDED_CONTROLLER_TYPE, static_cast<int>(type));
        EXPECT_EQ(ControllerManager::GetControllerType(), type);
    }
}

// Quit ends the application.
TEST_F(MainMenuTest, QuitEndsTheApplication)
{
    StartMenu();
    EXPECT_FALSE(app->IsQuitRequested());
    Click("Quit");
    EXPECT_TRUE(app->IsQuitRequested());
    EXPECT_EQ(app->ExitCode(), 0);
}

} // namespace
} // namespace Cindral::Boot::MenuTests
