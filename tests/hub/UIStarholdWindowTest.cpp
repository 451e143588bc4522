#include "ui/mission/MissionUIFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdPendingInfo.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdPermadeathEndWindow.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdWindow.h"
#include "hub/UIWindowCanticleUnlock.h"
#include "hub/UIWindowSector.h"
#include "ui/contexts/GameContextStarholdPermadeath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowLoadGameItem.h"
#include "ui/UIWindowManager.h"
#include "ui/UIConstraintHubEscapeMenu.h"
#include "ui/StoryManager.h"
#include "ui/UIStoryMessage.h"
#include "hub/UIStarholdStoryManager.h"
#include "ui/UIWindowMenuPause.h"
#include "ui/contexts/GameContextStarholdPauseMenu.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>

namespace HubWindowHostTests {
namespace {

namespace fs = std::filesystem;
namespace Engine = Brasswick::Engine;
using MissionUITests::MissionUITest;
using SaveTests::FaultyFileSystem;

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UI::UILoading;
using Cindral::Dungeon::UI::UIWindow;
using Cindral::Dungeon::UI::UIWindowDifficultySettings;
using Cindral::Dungeon::UI::UIWindowInfo;
using Cindral::Dungeon::UI::UIWindowLoadGame;
using Cindral::Dungeon::UI::UIWindowManager;
using Cindral::Dungeon::UI::UIWindowMenuPause;
using Cindral::Dungeon::UI::UIWindowSaveGame;
using Cindral::Dungeon::UI::UIWindowSettings;
using Cindral::Dungeon::UI::UIWindowSettingsConsole;
using Cindral::Hub::Deployment;
using Cindral::Hub::UIStarhold;
using Cindral::Hub::UIStarholdPermadeathEndWindow;
using Cindral::Hub::UIStarholdRewardWindow;
using Cindral::Hub::UIStarholdWindow;
using Cindral::Hub::UIWindowCanticleUnlock;
using Cindral::Hub::UIWindowSector;
using Cindral::Boot::GameStateConfig;

// The hub's window host with every hub window (the host's own template under a root named as in
// the hub), over the configuration scenes, with a campaign running in slot 2 (in the hub).
class UIStarholdWindowTest : public MissionUITest {
protected:
    explicit UIStarholdWindowTest(const char* hostScene = "TestStarholdWindowHost") : MissionUITest(false)
    {
        UIWindowSaveGame::SetRealtimeClock([] { return 0.0; });
        running = FullState(2);
        running->data.state = STATE::STARHOLD;
        SaveManager::Set(running);
        DungeonManager::isLoadingSave = false;
        UIStarhold::isLocked = false;
        scene = app.Scenes().LoadScene(hostScene, Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        app.Tick();
        host = UIStarholdWindow::instance.Get();
        EXPECT_NE(host, nullptr);
        manager = UIStarholdWindow::Manager();
        EXPECT_NE(manager, nullptr);
    }
    ~UIStarholdWindowTest() override
    {
        UIWindowSaveGame::SetRealtimeClock({});
        UIWindowSaveGame::isDisplayed = false;
        UIStarhold::isLocked = false;
        DungeonManager::isLoadingSave = false;
    }

    template <class T>
    T* Open()
    {
        T* window = manager->Open<T>();
        Frames(20);
        EXPECT_TRUE(window && window->IsOpen()) << typeid(T).name();
        return window;
    }
    UIWindow* Current() const { return manager->Current(); }
    UIWindowMenuPause* Pause() const { return manager->GetWindow<UIWindowMenuPause>(); }
    Engine::Label* LabelAt(std::string_view path) { return Object(path)->GetComponent<Engine::Label>(); }
    std::string Text(std::string_view path) { return LabelAt(path)->Text(); }
    bool SlotWritten(int index) const { return fs::exists(Slot(std::to_string(index)) / "SaveState.sav"); }
    int Layer() const
    {
        GameContextSystem* system = GameContextSystem::Instance();
        return system ? system->layer : -1;
    }
    // A slot on disk recorded in `state`.
    std::shared_ptr<SaveState> Stored(int index, STATE state)
    {
        auto stored = state == STATE::STARHOLD ? SaveState::Create(index, TYPE::NORMAL) : FullState(index);
        if (state == STATE::DUNGEON) stored->dataBattle = nullptr;
        SaveOk(stored, TYPE::NORMAL, index);
        SaveManager::RefreshSaveStates();
        auto listed = SaveManager::Get(index);
        EXPECT_NE(listed, nullptr);
        return listed;
    }

    std::shared_ptr<SaveState> running;
    UIStarholdWindow* host = nullptr;
    UIWindowManager* manager = nullptr;
};

// What is tested: one host at a time. Actions: load the host's scene a second time.
// Expected: the first host's object is gone, the new host is the live one with its own manager.
TEST_F(UIStarholdWindowTest, ASecondHostDestroysTheFirstOnesObject)
{
    Engine::ObjectRef<Engine::GameObject> firstObject(host->GetGameObject());
    ASSERT_NE(app.Scenes().LoadScene("TestStarholdWindowHost", Engine::LoadSceneMode::Additive), nullptr);
    app.Tick();
    Frames(1);
    EXPECT_EQ(firstObject.Get(), nullptr);
    ASSERT_NE(UIStarholdWindow::instance.Get(), nullptr);
    EXPECT_NE(UIStarholdWindow::instance.Get(), host);
    EXPECT_NE(UIStarholdWindow::Manager(), nullptr);
    EXPECT_NE(UIStarholdWindow::Manager(), manager);
}

// What is tested: the end of a campaign lost for good holds its own context layer while open;
// its confirm button raises OnClosed once, closes it, and the layer goes with it.
TEST_F(UIStarholdWindowTest, ThePermadeathEndHoldsItsLayerUntilItsConfirmCloses)
{
    const int layerBefore = Layer();
    int raised = 0;
    int closed = 0;
    UIStarholdPermadeathEndWindow* window = UIStarholdWindow::OpenPermadeath();
    ASSERT_NE(window, nullptr);
    window->OnClosed.Add([&raised] { ++raised; });
    window->onClose = [&closed] { ++closed; };
    Frames(20);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(Layer(), layerBefore + 1);
    auto* top = GameContextSystem::Instance()->GetContextList(-1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(dynamic_cast<Brasswick::GameSystems::Contexts::IGameContext*>(top->front()),
              Cindral::Contexts::GameContextStarholdPermadeath::Instance());

    Engine::GameObject* button = window->GetGameObject()->FindChild("Validate");
    ASSERT_NE(button, nullptr);
    Engine::Button* confirm = button->GetComponent<Engine::Button>();
    ASSERT_NE(confirm, nullptr);
    confirm->OnClick().Invoke();
    EXPECT_EQ(raised, 1);
    Frames(20);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Layer(), layerBefore);
    EXPECT_FALSE(UIStarhold::IsLocked());
}

// What is tested: the hub's pause menu and the temporary layer the hub pushes to pause.
// Actions: pause, go to the settings from the menu and back, then back to the game.
// Expected: the menu holds its own layer over the temporary one; the settings window replaces it
// with its own and Back brings the menu back; back to game removes the menu's layer and the
// temporary one, once, and unlocks the hub.
TEST_F(UIStarholdWindowTest, BackToGameAfterTheSettingsRemovesTheTemporaryLayerOnce)
{
    UIWindowMenuPause* pause = Pause();
    ASSERT_NE(pause, nullptr);
    const int layerBefore = Layer();
    host->OpenMenuPause();
    Frames(20);
    EXPECT_EQ(Layer(), layerBefore + 2);
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdPauseMenu::Instance()));
    Object("WindowMenuPause/Settings")->GetComponent<Engine::Button>()->OnClick().Invoke();
    Frames(20);
    EXPECT_TRUE(manager->GetWindow<UIWindowSettingsConsole>()->IsOpen());
    EXPECT_EQ(Layer(), layerBefore + 2) << "the temporary layer stays under the settings";
    Object("WindowSettingsConsole/Back")->GetComponent<Engine::Button>()->OnClick().Invoke();
    Frames(20);
    EXPECT_EQ(Current(), pause);
    EXPECT_EQ(Layer(), layerBefore + 2);

    Object("WindowMenuPause/BackGame")->GetComponent<Engine::Button>()->OnClick().Invoke();
    Frames(20);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Layer(), layerBefore);
    EXPECT_FALSE(UIStarhold::IsLocked());
}

// What is tested: the hub's Escape shortcut rule over a real host.
// Actions: with the host and its pause menu closed; the pause menu opened, then back to game; a
// hub dialogue started, then skipped.
// Expected: the rule holds only while neither the pause menu shows nor a dialogue runs.
TEST_F(UIStarholdWindowTest, TheEscapeRuleFailsWhileThePauseMenuShowsOrAHubStoryRuns)
{
    const Cindral::Dungeon::UI::UIConstraintHubEscapeMenu rule;
    EXPECT_TRUE(rule.IsValid()) << "host present, menu closed";
    host->OpenMenuPause();
    Frames(20);
    ASSERT_EQ(Current(), Pause());
    EXPECT_FALSE(rule.IsValid()) << "the pause menu shows";
    Object("WindowMenuPause/BackGame")->GetComponent<Engine::Button>()->OnClick().Invoke();
    Frames(20);
    ASSERT_EQ(Current(), nullptr);
    EXPECT_TRUE(rule.IsValid()) << "the pause menu closed";

    // A story player with a bare view: the dialogue runs until it is skipped.
    Engine::GameObject* storiesObject = scene->CreateGameObject("Stories");
    auto* player = storiesObject->CreateChild("Story")->AddComponent<Cindral::Dungeon::UI::StoryManager>();
    player->uiStoryMessage = storiesObject->CreateChild("View")->AddComponent<Cindral::Dungeon::UI::UIStoryMessage>();
    auto* stories = storiesObject->AddComponent<Cindral::Hub::UIStarholdStoryManager>();
    UIStarhold::storyManager = stories;
    stories->StartStory(Cindral::Hub::UIStarholdStoryManager::Messages({"Story/Intro_1"}, nullptr), {}, false, false);
    ASSERT_TRUE(stories->InProgress());
    EXPECT_FALSE(rule.IsValid()) << "a hub dialogue runs";
    player->Skip();
    Frames(1);
    EXPECT_FALSE(stories->InProgress());
    EXPECT_TRUE(rule.IsValid()) << "the dialogue ended";
    UIStarhold::storyManager = nullptr;
}

// What is tested: the hub lock follows the host's modal windows.
// Actions: open the reward report (with a run), the campaign's end and the pause menu, each then
// closed through the manager; open the sector and canticle windows with Open, locked and not,
// and validate them.
// Expected: the three modal openings lock the hub (the pause menu also pushes a context layer)
// and every close unlocks it; Open leaves the lock as it was; the windows' validation closes them.
TEST_F(UIStarholdWindowTest, TheModalWindowsLockTheHubUntilTheyClose)
{
    auto run = std::make_shared<Deployment>();
    const struct {
        const char* what;
        std::function<UIWindow*()> open;
        int layers;
    } modal[] = {
        {"reward", [&] { return UIStarholdWindow::OpenReward(run); }, 0},
        {"permadeath", [] { return UIStarholdWindow::OpenPermadeath(); }, 0},
        {"pause", [this]() -> UIWindow* {
             host->OpenMenuPause();
             return Pause();
         }, 1},
    };
    for (const auto& c : modal) {
        SCOPED_TRACE(c.what);
        const int layerBefore = Layer();
        UIWindow* window = c.open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(UIStarhold::IsLocked());
        EXPECT_EQ(Layer(), layerBefore + c.layers);
        Frames(20);
        EXPECT_EQ(Current(), window);
        EXPECT_TRUE(window->IsOpen());
        manager->Close();
        Frames(20);
        EXPECT_FALSE(window->IsOpen());
        EXPECT_FALSE(UIStarhold::IsLocked());
    }
    EXPECT_EQ(manager->GetWindow<UIStarholdRewardWindow>()->GetDeployment(), run);
    EXPECT_EQ(manager->GetWindow<UIStarholdRewardWindow>()->Manager(), manager);
    EXPECT_EQ(manager->GetWindow<UIStarholdPermadeathEndWindow>()->Manager(), manager);

    const struct {
        const char* what;
        std::function<UIWindow*()> open;
        std::function<void()> validate;
    } plain[] = {
        {"sector", [] { return UIStarholdWindow::Open<UIWindowSector>(); },
         [] { UIStarholdWindow::GetWindow<UIWindowSector>()->OnValidate()(); }},
        {"canticle unlock", [] { return UIStarholdWindow::Open<UIWindowCanticleUnlock>(); },
         [] { UIStarholdWindow::GetWindow<UIWindowCanticleUnlock>()->OnValidate()(); }},
    };
    for (const auto& c : plain) {
        for (bool locked : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (locked ? ", locked" : ""));
            UIStarhold::isLocked = locked;
            UIWindow* window = c.open();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(UIStarhold::IsLocked(), locked);
            Frames(20);
            EXPECT_TRUE(window->IsOpen());
            ASSERT_TRUE(c.validate);
            c.validate();
            // Long enough for the slowest close (the canticle window shrinks away over 0.7 s).
            Frames(30);
            EXPECT_FALSE(window->IsOpen());
            EXPECT_EQ(Current(), nullptr);
            EXPECT_FALSE(UIStarhold::IsLocked()) << "the close unlocks";
        }
    }
}

// What is tested: the canticle window keeps what it is filled with.
// Actions: populate it with a canticle. Expected: the window holds that canticle.
TEST_F(UIStarholdWindowTest, TheCanticleWindowKeepsTheCanticleItShows)
{
    auto canticle = std::make_shared<Cindral::Hub::Canticle>();
    auto* window = UIStarholdWindow::GetWindow<UIWindowCanticleUnlock>();
    ASSERT_NE(window, nullptr);
    window->Populate(canticle);
    window->isLast = true;
    EXPECT_EQ(window->GetCanticle(), canticle);
}

// What is tested: leaving the hub from the pause menu, to the main menu or by quitting, ironman
// or not, with the ironman save working or failing.
// Expected: without ironman nothing is written; with it the campaign's own slot is written first
// as a normal save; a failed write shows "Game/WindowPauseSave" with its error and the player
// stays (no switch, no quit), back in the pause menu once validated. The main menu is reached
// through the switch with the loading screen shown; a quit asks the application to quit.
TEST_F(UIStarholdWindowTest, LeavingSavesAnIronmanCampaignFirstAndStaysWhenThatSaveFails)
{
    UIWindowMenuPause* pause = Pause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->Manager(), manager);
    const struct {
        const char* what;
        bool quit;
        bool ironman;
        bool fails;
    } cases[] = {
        // The quits come last: a quit once asked stays asked.
        {"main menu", false, false, false},
        {"main menu, ironman", false, true, false},
        {"main menu, ironman, the save fails", false, true, true},
        {"quit, ironman, the save fails", true, true, true},
        {"quit", true, false, false},
        {"quit, ironman", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Slot("2"));
        switches.clear();
        if (c.fails) files.FailOn(FaultyFileSystem::Op::Write, "SaveState.sav", 1, "disk full");
        host->OpenMenuPause();
        Frames(20);
        const bool quitBefore = app.IsQuitRequested();

        (c.quit ? pause->OnQuit() : pause->OnMainMenu())(c.ironman);
        Frames(20);
        files.FailOn(FaultyFileSystem::Op::None, "");

        EXPECT_EQ(SlotWritten(2), c.ironman && !c.fails);
        if (c.ironman && !c.fails) {
            SaveManager::RefreshSaveStates();
            ASSERT_NE(SaveManager::Get(2), nullptr);
            EXPECT_EQ(SaveManager::Get(2)->data.type, TYPE::NORMAL);
        }
        if (c.fails) {
            auto* info = dynamic_cast<UIWindowInfo*>(Current());
            ASSERT_NE(info, nullptr) << "the failure is shown";
            EXPECT_TRUE(info->IsOpen());
            EXPECT_EQ(Text("WindowInfo/Title"), "Saved games");
            EXPECT_NE(Text("WindowInfo/Message").find("disk full"), std::string::npos)
                << Text("WindowInfo/Message");
            EXPECT_TRUE(switches.empty());
            EXPECT_EQ(app.IsQuitRequested(), quitBefore) << "no quit";
            info->BtnValidate();
            Frames(20);
            EXPECT_EQ(Current(), pause) << "validated, back to the pause menu";
            manager->Close();
            Frames(20);
            continue;
        }
        if (c.quit) {
            EXPECT_TRUE(switches.empty());
            EXPECT_TRUE(app.IsQuitRequested());
        } else {
            ASSERT_EQ(switches.size(), 1u);
            EXPECT_EQ(switches[0].to, &GameStateConfig::mainMenu);
            EXPECT_TRUE(switches[0].show);
            EXPECT_FALSE(switches[0].onUnloaded);
            EXPECT_FALSE(app.IsQuitRequested());
        }
        manager->Close();
        Frames(20);
    }
}

// What is tested: the pause menu's own close, and every window it leads to leading back to it.
// Actions: close the pause menu through its callback; open each window and close it (cancel and
// validate for the difficulty).
// Expected: the pause menu shuts and the hub unlocks; each other window gives the pause menu back.
TEST_F(UIStarholdWindowTest, EveryWindowOfThePauseMenuClosesBackToIt)
{
    UIWindowMenuPause* pause = Pause();
    ASSERT_NE(pause, nullptr);
    host->OpenMenuPause();
    Frames(20);
    pause->OnCloseWindow()();
    Frames(20);
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(UIStarhold::IsLocked());

    const struct {
        const char* what;
        std::function<void()> open;
        std::function<void()> close;
    } cases[] = {
        {"save", [this] { Open<UIWindowSaveGame>(); }, [this] { manager->GetWindow<UIWindowSaveGame>()->BtnClose(); }},
        {"load", [this] { Open<UIWindowLoadGame>(); }, [this] { manager->GetWindow<UIWindowLoadGame>()->BtnClose(); }},
        {"settings", [this] { Open<UIWindowSettings>(); },
         [this] { Object("WindowSettings/Back")->GetComponent<Engine::Button>()->OnClick().Invoke(); }},
        {"console settings", [this] { Open<UIWindowSettingsConsole>(); },
         [this] { Object("WindowSettingsConsole/Back")->GetComponent<Engine::Button>()->OnClick().Invoke(); }},
        {"difficulty, cancelled", [this] { Open<UIWindowDifficultySettings>(); },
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

// What is tested: the save window's two ways to save from the hub. Actions: replace the save in
// slot 5, then save anew. Expected: the running campaign goes into slot 5 (not its own), then into
// the store's next unused index; a failed write comes back as a failure with its error.
TEST_F(UIStarholdWindowTest, TheSaveWindowReplacesIntoTheSlotAndSavesNewIntoTheFirstFreeOne)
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

// What is tested: a load that works, for each state a slot can be recorded in, picked in the load
// window. Expected: the window closes; the screen is covered at once and fades in; one frame
// after that the slot is loaded by its index and becomes the campaign; the hub goes to the hub
// state without a callback, exploration and battle to the mission state with one that marks the
// mission as loading a save; never with the loading screen shown again.
TEST_F(UIStarholdWindowTest, ALoadedSlotSwitchesToTheStateItWasSavedIn)
{
    const struct {
        STATE state;
        const GameStateConfig::State* to;
        bool loadingSave;
    } cases[] = {
        {STATE::STARHOLD, &GameStateConfig::meta, false},
        {STATE::DUNGEON, &GameStateConfig::dungeon, true},
        {STATE::BATTLE, &GameStateConfig::dungeon, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        UILoading::Hide(0.0f);
        SaveManager::Set(running);
        switches.clear();
        DungeonManager::isLoadingSave = false;
        const auto slot = Stored(3, c.state);
        auto* load = Open<UIWindowLoadGame>();
        ASSERT_NE(load, nullptr);
        const std::int64_t start = Engine::Time::FrameCount();

        Cindral::Dungeon::UI::UIWindowLoadGameItem* item = nullptr;
        for (const auto& entry : load->Entries()) {
            auto* row = entry.Get() ? entry.Get()->GetComponent<Cindral::Dungeon::UI::UIWindowLoadGameItem>() : nullptr;
            if (row && row->GetSaveState() && row->GetSaveState()->data.index == 3) item = row;
        }
        ASSERT_NE(item, nullptr) << "slot 3 is listed";
        item->BtnLoad();
        EXPECT_TRUE(UILoading::Instance()->IsShown());
        EXPECT_EQ(UILoading::Instance()->Alpha(), 0.0f) << "a fade, not a cut";
        EXPECT_EQ(host->LoadSaveState(), slot);
        Frames(15);
        EXPECT_FALSE(load->IsOpen());
        EXPECT_EQ(UILoading::Instance()->Alpha(), 1.0f);
        EXPECT_TRUE(switches.empty()) << "the routine waits a frame first";
        EXPECT_EQ(SaveManager::Get(), running.get());
        Frames(1);
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches[0].frame - start, 16);
        ASSERT_NE(SaveManager::Get(), nullptr);
        EXPECT_NE(SaveManager::Get(), running.get());
        EXPECT_EQ(SaveManager::Get()->data.index, 3);
        EXPECT_EQ(switches[0].to, c.to);
        EXPECT_FALSE(switches[0].show) << "the screen is already up";
        EXPECT_EQ(static_cast<bool>(switches[0].onUnloaded), c.loadingSave);
        EXPECT_FALSE(DungeonManager::isLoadingSave) << "set by the switch's callback only";
        if (switches[0].onUnloaded) switches[0].onUnloaded();
        EXPECT_EQ(DungeonManager::isLoadingSave, c.loadingSave);
        Frames(20);
    }
}

// What is tested: loads that fail: a slot that cannot be read (its error text holding markup and
// a format item), and one recorded in a state no switch goes to.
// Expected: the information window titled "Game/WindowPauseSave" shows the load-failed message
// with the error as it is (the markup not read, the "{0}" not filled); the loading screen fades
// out; no switch; the campaign played is kept for the unreadable slot; validating the message
// opens the load window again.
TEST_F(UIStarholdWindowTest, AFailedLoadShowsWhyAndStaysInTheHub)
{
    const std::string hostile = "<color=#ff0000>{0}</color><sprite=1>";
    const struct {
        const char* what;
        bool unreadable;
        std::string error;  // a piece of the message
    } cases[] = {
        {"a slot that cannot be read", true, hostile},
        {"a slot recorded in no known state", false, "nothing to load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UILoading::Hide(0.0f);
        SaveManager::Set(running);
        switches.clear();
        std::shared_ptr<SaveState> slot;
        if (c.unreadable) {
            slot = Stored(6, STATE::STARHOLD);
            files.FailOn(FaultyFileSystem::Op::Read, "6/", 1, hostile);
        } else {
            slot = Stored(4, STATE::STARHOLD);
            const fs::path file = Slot("4") / "SaveState.sav";
            const std::string text = SaveTests::ReadText(file);
            const std::string patched = std::regex_replace(text, std::regex(R"re("state"\s*:\s*\d+)re"), "\"state\": 7");
            ASSERT_NE(patched, text);
            SaveTests::WriteText(file, patched);
            SaveManager::RefreshSaveStates();
            slot = SaveManager::Get(4);
            ASSERT_NE(slot, nullptr);
        }

        host->Load(slot);
        Frames(16);
        files.FailOn(FaultyFileSystem::Op::None, "");
        auto* info = dynamic_cast<UIWindowInfo*>(Current());
        ASSERT_NE(info, nullptr);
        Frames(20);
        EXPECT_TRUE(info->IsOpen());
        EXPECT_EQ(Text("WindowInfo/Title"), "Saved games");
        Engine::Label* label = LabelAt("WindowInfo/Message");
        const std::string message = label->Text();
        EXPECT_EQ(message.rfind("This save could not be loaded: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
        EXPECT_FALSE(label->IsRich()) << "a save's text is never read as markup";
        EXPECT_FALSE(UILoading::Instance()->IsShown()) << "faded out";
        EXPECT_TRUE(switches.empty());
        if (c.unreadable) {
            EXPECT_EQ(SaveManager::Get(), running.get()) << "the campaign played is kept";
        }

        info->BtnValidate();
        Frames(30);
        auto* load = manager->GetWindow<UIWindowLoadGame>();
        EXPECT_EQ(Current(), load);
        EXPECT_TRUE(load && load->IsOpen());
        manager->Close();
        Frames(30);
    }
}

// What: the message a mission leaves when its map cannot be made.
// Actions: leave it, start the hub's showing twice.
// Expected: the info window shows the message once; validating closes it; nothing waits after.
TEST_F(UIStarholdWindowTest, TheHubShowsTheMessageAMissionLeftOnce)
{
    Cindral::Hub::StarholdPendingInfo::Post({"", "UI/MissionGenerationFailed"});
    Cindral::Hub::StarholdManager::ShowPendingInfo();
    Frames(20);
    auto* info = dynamic_cast<UIWindowInfo*>(Current());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsOpen());
    EXPECT_EQ(Text("WindowInfo/Message"),
              "This tomb could not be mapped. The mission was called off and your squad is back aboard.");
    EXPECT_FALSE(Cindral::Hub::StarholdPendingInfo::HasPending());
    info->BtnValidate();
    Frames(30);
    EXPECT_EQ(Current(), nullptr);
    Cindral::Hub::StarholdManager::ShowPendingInfo();
    Frames(20);
    EXPECT_EQ(Current(), nullptr) << "shown once";
}

// The host over a manager that holds only the information window.
class UIStarholdWindowBareTest : public UIStarholdWindowTest {
protected:
    UIStarholdWindowBareTest() : UIStarholdWindowTest("TestStarholdWindowHostBare") {}
};

// What is tested: windows missing from the host's manager.
// Expected: the first frame warns once for each missing window, naming its type; opening the
// reward report, the campaign's end or the pause menu returns none, locks nothing and pushes no
// layer; Open and GetWindow of a missing type return none and leave the open window open.
TEST_F(UIStarholdWindowBareTest, MissingWindowsAreWarnedAndOpenNothing)
{
    for (const char* type : {"UIWindowMenuPause", "UIWindowSaveGame", "UIWindowLoadGame", "UIWindowSettings",
                             "UIWindowSettingsConsole", "UIWindowDifficultySettings", "UIStarholdRewardWindow",
                             "UIStarholdPermadeathEndWindow", "UIWindowSector", "UIWindowCanticleUnlock"}) {
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UIStarholdWindow]", std::string("has no ") + type + ";"}), 1)
            << type;
    }
    auto* info = Open<UIWindowInfo>();
    ASSERT_NE(info, nullptr);
    const int layerBefore = Layer();

    EXPECT_EQ(UIStarholdWindow::OpenReward(std::make_shared<Deployment>()), nullptr);
    EXPECT_EQ(UIStarholdWindow::OpenPermadeath(), nullptr);
    host->OpenMenuPause();
    EXPECT_EQ(UIStarholdWindow::Open<UIWindowSector>(), nullptr);
    EXPECT_EQ(UIStarholdWindow::GetWindow<UIWindowCanticleUnlock>(), nullptr);
    Frames(20);
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_EQ(Layer(), layerBefore);
    EXPECT_EQ(Current(), info);
    EXPECT_TRUE(info->IsOpen());
}

} // namespace
} // namespace HubWindowHostTests
