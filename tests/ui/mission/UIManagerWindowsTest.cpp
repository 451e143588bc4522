#include "MissionUIFixture.h"

#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "hub/UIStarhold.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowLoadGameItem.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/input/InputConfigCindral.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Mission.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/UIWindowWarning.h"
#include "ui/buttons/UIButton.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/input/InputEvents.h"

#include <memory>
#include <optional>

namespace MissionUITests {
namespace {

namespace fs = std::filesystem;
using SaveTests::FaultyFileSystem;

using Cindral::Dungeon::UI::UIWindow;
using Cindral::Dungeon::UI::UIWindowDifficultySettings;
using Cindral::Dungeon::UI::UIWindowInfo;
using Cindral::Dungeon::UI::UIWindowLoadGame;
using Cindral::Dungeon::UI::UIWindowLoadGameItem;
using Cindral::Dungeon::UI::UIWindowManager;
using Cindral::Dungeon::UI::UIWindowMenuPauseDungeon;
using Cindral::Dungeon::UI::UIWindowSaveGame;
using Cindral::Dungeon::UI::UIWindowSettings;
using Cindral::Dungeon::UI::UIWindowSettingsConsole;

// A provider that raises nothing: only whether it is on matters here.
class QuietProvider : public Brasswick::Input::InputProvider {
public:
    void Init() override {}
    void ProvideInput() override {}
};

// The shipped mission interface with a campaign running in slot 2 (recorded in exploration).
class UIManagerWindowsTest : public MissionUITest {
protected:
    UIManagerWindowsTest()
    {
        // A save's outcome is shown by real time: held still here.
        UIWindowSaveGame::SetRealtimeClock([] { return 0.0; });
        running = FullState(2);
        running->data.state = STATE::DUNGEON;
        SaveManager::Set(running);
        manager = UIManager::windowManager.Get();
        EXPECT_NE(manager, nullptr);
        pause = manager ? manager->GetWindow<UIWindowMenuPauseDungeon>() : nullptr;
        EXPECT_NE(pause, nullptr);
    }
    ~UIManagerWindowsTest() override
    {
        Brasswick::Input::InputManager::Destroy();
        UIWindowSaveGame::SetRealtimeClock({});
        UIWindowSaveGame::isDisplayed = false;
        Cindral::Hub::UIStarhold::isLocked = false;
    }

    // Opens a window of the manager and lets its opening play.
    template <class T>
    T* Open()
    {
        T* window = manager->Open<T>();
        Frames(20);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window && window->IsOpen()) << typeid(T).name();
        return window;
    }
    UIWindow* Current() const { return manager->Current(); }
    std::string Text(std::string_view path) { return Object(path)->GetComponent<Engine::Label>()->Text(); }
    bool SlotWritten(int index) const { return fs::exists(Slot(std::to_string(index)) / "SaveState.sav"); }

    std::shared_ptr<SaveState> running;
    UIWindowManager* manager = nullptr;
    UIWindowMenuPauseDungeon* pause = nullptr;
};

// What is tested: the pause window's close. Actions: open it with the input provider off and the
// hub locked, close through its callback. Expected: the window is shut, the provider is on again,
// and the manager's close cleared the hub lock.
TEST_F(UIManagerWindowsTest, ClosingThePauseShutsItAndTurnsThePlayersInputBackOn)
{
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->Manager(), manager);
    auto provider = std::make_shared<QuietProvider>();
    Brasswick::Input::InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                               provider);
    provider->SetActive(false);
    Open<UIWindowMenuPauseDungeon>();
    Cindral::Hub::UIStarhold::isLocked = true;

    pause->OnCloseWindow()();
    EXPECT_TRUE(provider->IsActive()) << "switched on at once";
    Frames(20);
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(Cindral::Hub::UIStarhold::IsLocked());
}

// What is tested: leaving the mission from the pause window, to the main menu or the desktop,
// ironman or not, with the ironman save working or failing.
// Actions: each leave from an open pause window.
// Expected: without ironman nothing is written; with it the slot played is written first; a
// failed write shows its error in the information window and the player stays (no switch, no
// quit), back in the pause menu once the message is validated. The main menu is reached
// through the switch with the screen shown, the desktop by a quit.
TEST_F(UIManagerWindowsTest, LeavingSavesIronmanRunsFirstAndStaysWhenThatSaveFails)
{
    ASSERT_NE(pause, nullptr);
    const struct {
        const char* what;
        bool desktop;
        bool ironman;
        bool fails;
    } cases[] = {
        // The quits come last: a quit once asked stays asked.
        {"main menu", false, false, false},
        {"main menu, ironman", false, true, false},
        {"main menu, ironman, the save fails", false, true, true},
        {"desktop, ironman, the save fails", true, true, true},
        {"desktop", true, false, false},
        {"desktop, ironman", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Slot("2"));
        switches.clear();
        if (c.fails) files.FailOn(FaultyFileSystem::Op::Write, "SaveState.sav", 1, "disk full");
        Open<UIWindowMenuPauseDungeon>();
        const bool quitBefore = app.IsQuitRequested();

        (c.desktop ? pause->OnDesktop() : pause->OnMainMenu())(c.ironman);
        Frames(20);
        files.FailOn(FaultyFileSystem::Op::None, "");

        EXPECT_EQ(SlotWritten(2), c.ironman && !c.fails);
        if (c.fails) {
            auto* info = dynamic_cast<UIWindowInfo*>(Current());
            ASSERT_NE(info, nullptr) << "the failure is shown";
            EXPECT_TRUE(info->IsOpen());
            EXPECT_EQ(Text("Windows/WindowInfo/Title"), "Saved games");
            EXPECT_NE(Text("Windows/WindowInfo/Message").find("disk full"), std::string::npos)
                << Text("Windows/WindowInfo/Message");
            EXPECT_TRUE(switches.empty());
            EXPECT_EQ(app.IsQuitRequested(), quitBefore) << "no quit";
            info->BtnValidate();
            Frames(20);
            EXPECT_EQ(Current(), pause) << "validated, back to the pause menu";
            continue;
        }
        if (c.desktop) {
            EXPECT_TRUE(switches.empty());
            EXPECT_TRUE(app.IsQuitRequested());
        } else {
            ASSERT_EQ(switches.size(), 1u);
            EXPECT_EQ(switches[0].to, &GameStateConfig::mainMenu);
            EXPECT_TRUE(switches[0].show);
            EXPECT_FALSE(switches[0].onUnloaded);
            EXPECT_FALSE(app.IsQuitRequested());
        }
    }
}

// What is tested: the save window's two ways to save. Actions: replace the save in slot 5, then
// save anew. Expected: each writes the running campaign as a normal save (into slot 5, then into
// the store's next unused index) and hands back the store's result; a failed write comes back as
// a failure.
TEST_F(UIManagerWindowsTest, TheSaveWindowReplacesIntoTheSlotAndSavesNewIntoTheFirstFreeOne)
{
    for (int index : {0, 1, 3, 5}) SaveOk(SaveState::Create(index, TYPE::NORMAL), TYPE::NORMAL, index);
    SaveManager::RefreshSaveStates();
    auto* save = manager->GetWindow<UIWindowSaveGame>();
    ASSERT_NE(save, nullptr);
    running->data.saveStateName = "Before the gate";

    const std::string before = SaveTests::Snapshot(Slot("5"));
    const SaveResult replaced = save->ReplaceSave(SaveManager::Get(5));
    EXPECT_TRUE(replaced.Succeeded()) << replaced.error;
    EXPECT_NE(SaveTests::Snapshot(Slot("5")), before) << "the running campaign went into slot 5";
    EXPECT_FALSE(SlotWritten(2)) << "not into its own slot";

    Open<UIWindowSaveGame>();
    const int unused = SaveManager::GetLastUnusedIndex();
    ASSERT_FALSE(SlotWritten(unused));
    save->NewSave();
    Frames(30);
    EXPECT_TRUE(SlotWritten(unused)) << "the store's next unused index";

    files.FailOn(FaultyFileSystem::Op::Write, "SaveState.sav", 1, "disk full");
    const SaveResult failed = save->ReplaceSave(SaveManager::Get(5));
    files.FailOn(FaultyFileSystem::Op::None, "");
    EXPECT_EQ(failed.state, SaveResult::STATE::FAIL);
    EXPECT_NE(failed.error.find("disk full"), std::string::npos) << failed.error;
}

// What is tested: every window the pause menu leads to leads back to it.
// Actions: open each, then close it (and validate the difficulty window).
// Expected: the pause window is open again each time.
TEST_F(UIManagerWindowsTest, EveryWindowOfThePauseMenuClosesBackToIt)
{
    const struct {
        const char* what;
        std::function<void()> open;
        std::function<void()> close;
    } cases[] = {
        {"save", [this] { Open<UIWindowSaveGame>(); }, [this] { manager->GetWindow<UIWindowSaveGame>()->BtnClose(); }},
        {"load", [this] { Open<UIWindowLoadGame>(); }, [this] { manager->GetWindow<UIWindowLoadGame>()->BtnClose(); }},
        {"settings", [this] { Open<UIWindowSettings>(); },
         [this] { Object("Windows/WindowSettings/Back")->GetComponent<Engine::Button>()->OnClick().Invoke(); }},
        {"console settings", [this] { Open<UIWindowSettingsConsole>(); },
         [this] { Object("Windows/WindowSettingsConsole/Back")->GetComponent<Engine::Button>()->OnClick().Invoke(); }},
        {"difficulty, closed", [this] { Open<UIWindowDifficultySettings>(); },
         [this] { manager->GetWindow<UIWindowDifficultySettings>()->BtnClose(); }},
        {"difficulty, validated", [this] { Open<UIWindowDifficultySettings>(); },
         [this] { manager->GetWindow<UIWindowDifficultySettings>()->BtnValidate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        c.close();
        Frames(30);
        EXPECT_EQ(Current(), pause);
        EXPECT_TRUE(pause->IsOpen());
    }
}

// What is tested: a load chosen in the load window. Actions: pick the slot stored in the list.
// Expected: the window closes, and the mission's load begins (the loading screen comes up and,
// half a second later, the switch to the saved state is asked for).
TEST_F(UIManagerWindowsTest, ALoadPickedInTheLoadWindowClosesItThenLoads)
{
    SaveOk(running, TYPE::NORMAL, 2);
    SaveManager::RefreshSaveStates();
    auto* load = Open<UIWindowLoadGame>();
    ASSERT_NE(load, nullptr);
    UIWindowLoadGameItem* item = nullptr;
    for (const auto& entry : load->Entries()) {
        auto* row = entry.Get() ? entry.Get()->GetComponent<UIWindowLoadGameItem>() : nullptr;
        if (row && row->GetSaveState() && row->GetSaveState()->data.index == 2) item = row;
    }
    ASSERT_NE(item, nullptr) << "slot 2 is listed";

    item->BtnLoad();
    EXPECT_TRUE(UILoading::Instance()->IsShown()) << "the load covers the screen at once";
    Frames(30);
    EXPECT_FALSE(load->IsOpen());
    EXPECT_EQ(Current(), nullptr);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].to, &GameStateConfig::dungeon);
}

} // namespace
} // namespace MissionUITests

namespace MissionUITests {
namespace {

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UIWindowWarning;
using PauseLayer = Cindral::Contexts::GameContextDungeonPauseMenu;

// The mission's pause menu opened as the tasks open it: its layer pushed first.
class UIWindowMenuPauseDungeonTest : public UIManagerWindowsTest {
protected:
    ~UIWindowMenuPauseDungeonTest() override
    {
        DungeonManager::mission.reset();
        Cindral::Dungeon::Battle::BattleManager::room = nullptr;
        UIWindowMenuPauseDungeon::isDisplayed = false;
        InputEvents::OnBtnSkipTutorial.Clean();
        InputEvents::OnBtnMissionCancel.Clean();
        InputEvents::OnBtnSkipBattle.Clean();
    }
    void OpenPause()
    {
        GameContextSystem::AddLayer(PauseLayer::Instance(), GameContextSystem::INDEX::MAIN);
        Open<UIWindowMenuPauseDungeon>();
    }
    bool Shown(const char* button) { return Object(std::string("Windows/WindowMenuPauseDungeon/") + button)->ActiveSelf(); }
    Engine::Button* Button(const char* button)
    {
        return Object(std::string("Windows/WindowMenuPauseDungeon/") + button)->GetComponent<Engine::Button>();
    }
    Cindral::Dungeon::UI::UIButton* Command(const char* button)
    {
        return Object(std::string("Windows/WindowMenuPauseDungeon/") + button)
            ->GetComponent<Cindral::Dungeon::UI::UIButton>();
    }
    void Press(const char* button)
    {
        Button(button)->OnClick().Invoke();
        Frames(20);
    }
    UIWindowWarning* Warning() const { return dynamic_cast<UIWindowWarning*>(Current()); }
    bool PauseLayerOn() const { return GameContextSystem::HasContext(PauseLayer::Instance()); }
};

// What is tested: which commands the mission's pause menu offers as it opens.
// Actions: open it in each situation of the table.
// Expected: skip tutorial only in the tutorial, back to ship in any other mission that allows
// evacuating (and with no mission), skip battle only during a battle, save and load unless
// ironman; back to ship is enabled (interactable, NORMAL) whenever shown, disabled where the
// mission forbids evacuating, and enabled again by the next mission that allows it.
TEST_F(UIWindowMenuPauseDungeonTest, OpeningOffersTheCommandsTheSituationAllows)
{
    Cindral::Dungeon::Exploration::Room* battleRoom = reinterpret_cast<Cindral::Dungeon::Exploration::Room*>(this);
    const struct {
        const char* what;
        bool mission, tutorial, cantEvacuate, battle, ironman;
        bool save, skipTutorial, backShip, skipBattle;
    } cases[] = {
        {"a mission", true, false, false, false, false, true, false, true, false},
        {"a mission, in battle", true, false, false, true, false, true, false, true, true},
        {"the tutorial", true, true, false, false, false, true, true, false, false},
        {"the tutorial, in battle", true, true, false, true, false, true, true, false, true},
        {"no evacuation", true, false, true, false, false, true, false, false, false},
        {"no mission", false, false, false, false, false, true, false, true, false},
        {"ironman", true, false, false, false, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DungeonManager::mission.reset();
        if (c.mission) {
            DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
            DungeonManager::mission->isTutorial = c.tutorial;
            DungeonManager::mission->cantEvacuate = c.cantEvacuate;
        }
        Cindral::Dungeon::Battle::BattleManager::room = c.battle ? battleRoom : nullptr;
        running->dataStarhold->Settings().IronmanMod(c.ironman);
        OpenPause();
        EXPECT_EQ(Shown("SaveGame"), c.save);
        EXPECT_EQ(Shown("LoadGame"), c.save);
        EXPECT_EQ(Shown("SkipTutorial"), c.skipTutorial);
        EXPECT_EQ(Shown("BackShip"), c.backShip);
        EXPECT_EQ(Shown("SkipBattle"), c.skipBattle);
        using STATE = Cindral::Dungeon::UI::UIButton::STATE;
        ASSERT_NE(Command("BackShip"), nullptr);
        if (c.backShip) {
            EXPECT_TRUE(Button("BackShip")->IsInteractable());
            EXPECT_EQ(Command("BackShip")->GetState(), STATE::NORMAL);
        }
        if (c.cantEvacuate) {
            EXPECT_FALSE(Button("BackShip")->IsInteractable());
            EXPECT_EQ(Command("BackShip")->GetState(), STATE::DISABLED);
        }
        Press("BackGame");
        EXPECT_EQ(Current(), nullptr);
        if (c.ironman) {
            // Hidden once, hidden for the scene.
            running->dataStarhold->Settings().IronmanMod(false);
            OpenPause();
            EXPECT_FALSE(Shown("SaveGame"));
            Press("BackGame");
            Object("Windows/WindowMenuPauseDungeon/SaveGame")->SetActive(true);
            Object("Windows/WindowMenuPauseDungeon/LoadGame")->SetActive(true);
        }
    }
}

// What is tested: the menu's display flag and back to game.
// Actions: open the menu over its layer, then back to game.
// Expected: the flag is set once opened and cleared once closed; back to game removes the layer
// and turns the player's input back on.
TEST_F(UIWindowMenuPauseDungeonTest, BackToGameRemovesThePauseLayerAndTheFlagFollowsTheWindow)
{
    EXPECT_FALSE(UIWindowMenuPauseDungeon::isDisplayed);
    OpenPause();
    EXPECT_TRUE(UIWindowMenuPauseDungeon::isDisplayed);
    EXPECT_TRUE(PauseLayerOn());
    Press("BackGame");
    EXPECT_FALSE(UIWindowMenuPauseDungeon::isDisplayed);
    EXPECT_FALSE(PauseLayerOn());
    EXPECT_FALSE(pause->IsOpen());
}

// What is tested: leaving through the menu's buttons asks first.
// Actions: main menu and desktop, ironman or not; cancel, then main menu validated.
// Expected: the warning's title names the way out, its message the save-and-quit (ironman) or
// the lost progress; cancelling comes back to the menu; validating leaves (the main-menu switch).
TEST_F(UIWindowMenuPauseDungeonTest, LeavingAsksWithTheIronmanOrLostProgressWarning)
{
    const struct {
        const char* button;
        bool ironman;
        const char* title;
        const char* message;
    } cases[] = {
        {"BackMainMenu", false, "Back to the main menu?", "Any progress since your last save will be lost."},
        {"BackMainMenu", true, "Back to the main menu?", "This ironman campaign will be saved before you leave."},
        {"BackDesktop", false, "Quit to the desktop?", "Any progress since your last save will be lost."},
        {"BackDesktop", true, "Quit to the desktop?", "This ironman campaign will be saved before you leave."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.ironman ? ", ironman" : ""));
        running->dataStarhold->Settings().IronmanMod(c.ironman);
        OpenPause();
        Press(c.button);
        UIWindowWarning* warning = Warning();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(Text("Windows/WindowWarning/Title"), c.title);
        EXPECT_EQ(Text("Windows/WindowWarning/Message"), c.message);
        warning->BtnCancel();
        Frames(20);
        EXPECT_EQ(Current(), pause) << "cancelled, back to the menu";
        Press("BackGame");
    }
    running->dataStarhold->Settings().IronmanMod(false);
    OpenPause();
    Press("BackMainMenu");
    ASSERT_NE(Warning(), nullptr);
    Warning()->BtnValidate();
    Frames(20);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].to, &GameStateConfig::mainMenu);
}

// What is tested: skip tutorial, back to ship and skip battle.
// Actions: each from the open menu (the first two validated, and once cancelled).
// Expected: the first two ask with their own texts, cancel comes back to the menu; each way
// closes the windows, turns the input back on, drops the pause layer and then raises its event
// once (after a question, once the question's own layer is gone); skip battle asks nothing.
TEST_F(UIWindowMenuPauseDungeonTest, TheMissionCommandsCloseDropThePauseLayerAndRaiseTheirEvent)
{
    int skipTutorial = 0;
    int missionCancel = 0;
    int skipBattle = 0;
    bool layerOnAtEvent = true;
    InputEvents::OnBtnSkipTutorial.Listen([&] {
        ++skipTutorial;
        layerOnAtEvent = PauseLayerOn();
    });
    InputEvents::OnBtnMissionCancel.Listen([&] {
        ++missionCancel;
        layerOnAtEvent = PauseLayerOn();
    });
    InputEvents::OnBtnSkipBattle.Listen([&] {
        ++skipBattle;
        layerOnAtEvent = PauseLayerOn();
    });
    auto provider = std::make_shared<QuietProvider>();
    Brasswick::Input::InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                               provider);
    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    Cindral::Dungeon::Battle::BattleManager::room = reinterpret_cast<Cindral::Dungeon::Exploration::Room*>(this);

    const struct {
        const char* button;
        bool tutorial;
        const char* title;  // none: no question
        const char* message;
        int* count;
    } cases[] = {
        {"SkipTutorial", true, "Skip the tutorial?", "The rest of the tutorial mission will be skipped.", &skipTutorial},
        {"BackShip", false, "Back to the ship?", "The squad leaves the mission and returns to the ship.", &missionCancel},
        {"SkipBattle", false, nullptr, nullptr, &skipBattle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        DungeonManager::mission->isTutorial = c.tutorial;
        provider->SetActive(false);
        OpenPause();
        if (c.title) {
            Press(c.button);
            ASSERT_NE(Warning(), nullptr);
            EXPECT_EQ(Text("Windows/WindowWarning/Title"), c.title);
            EXPECT_EQ(Text("Windows/WindowWarning/Message"), c.message);
            Warning()->BtnCancel();
            Frames(20);
            EXPECT_EQ(Current(), pause);
            EXPECT_EQ(*c.count, 0);
            Press(c.button);
            Warning()->BtnValidate();
        } else {
            Button(c.button)->OnClick().Invoke();
        }
        EXPECT_TRUE(provider->IsActive());
        if (!c.title) {
            EXPECT_EQ(*c.count, 1) << "without a question, raised at once";
        }
        Frames(20);
        EXPECT_EQ(*c.count, 1);
        EXPECT_FALSE(layerOnAtEvent) << "the mission never goes on under the pause layer";
        EXPECT_EQ(Current(), nullptr);
        EXPECT_FALSE(PauseLayerOn());
    }
    EXPECT_EQ(skipTutorial + missionCancel + skipBattle, 3);
}

} // namespace
} // namespace MissionUITests
