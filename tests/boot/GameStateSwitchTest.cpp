#include "GameStateSwitchFixture.h"

#include "config/SceneConfig.h"

namespace BootTests {
namespace {

using Brasswick::GameSystems::Contexts::GameContextTemporary;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Libraries::ConfigLibrary;

// What a spy callback saw when the switch ran it.
struct CallbackView {
    int calls = 0;
    const State* current = nullptr;
    bool inMeta = false;
    int contextLayer = -1;
    bool temporaryContext = true;
    Names loaded;
};

class GameStateSwitchTest : public GameStateSwitchFixture {
protected:
    std::function<void()> Spy(CallbackView& view)
    {
        return [this, &view] {
            ++view.calls;
            view.current = &GameStateConfig::Current();
            view.inMeta = GameStateConfig::InMeta();
            view.contextLayer = GameContextSystem::Instance() ? GameContextSystem::Instance()->layer : -1;
            view.temporaryContext = GameContextSystem::HasContext(GameContextTemporary::Instance());
            view.loaded = LoadedNames();
            journal.Note("callback");
        };
    }
};

TEST_F(GameStateSwitchTest, CurrentIsTheMainMenuUntilTheFirstSwitch)
{
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
    EXPECT_FALSE(GameStateConfig::InMeta());
    EXPECT_FALSE(GameStateSwitch::IsRunning());
    GameStateConfig::Current(GameStateConfig::meta);
    EXPECT_TRUE(GameStateConfig::InMeta());
}

// Each state left and entered again (the hub's load window does meta to meta): its scenes
// go in its order, its own come back in order, the active scene is set, and the loading
// screen is hidden only by the states whose scenes do not hide it themselves. The mission is
// left in a battle of a second-content-pack mission, and its managers are gone as soon as its
// first scene goes: the extra names must have been listed before.
TEST_F(GameStateSwitchTest, EveryStateUnloadsAndLoadsItsScenesInOrder)
{
    const std::string menu = Cindral::Boot::SceneConfig::MAIN_MENU_SCENE_NAME();
    const struct {
        const State* state;
        Names leaving;  // loaded before the switch, mission extras apart
        Names unloads;
        Names loads;
        std::string active;
        bool hides;
    } rows[] = {
        {&GameStateConfig::mainMenu, {menu}, {menu}, {menu}, menu, true},
        {&GameStateConfig::intro, {"01_IntroTablet"}, {"01_IntroTablet"}, {"01_IntroTablet"}, "01_IntroTablet", true},
        // The hub's manager loads the interface scene itself at its start.
        {&GameStateConfig::meta,
         {"StarholdGlobal", "StarholdUITablet"},
         {"StarholdUITablet", "StarholdGlobal"},
         {"StarholdGlobal", "StarholdUITablet"},
         "StarholdGlobal",
         false},
        {&GameStateConfig::dungeon,
         {"BattleConfig", "DungeonUITablet", "Exploration"},
         {"Exploration", "DungeonUITablet", "BattleConfig", "Schismar_Arena_01", "TestBattleRoom"},
         // The mission scene's task engine loads the battle and mission interface scenes itself.
         {"Exploration", "BattleConfig", "DungeonUITablet"},
         "Exploration",
         false},
        {&GameStateConfig::endingDefeat,
         {"Ending_Illustration_Velkhor_Victorious"},
         {"Ending_Illustration_Velkhor_Victorious"},
         {"Ending_Illustration_Velkhor_Victorious"},
         "Ending_Illustration_Velkhor_Victorious",
         true},
        {&GameStateConfig::endingVictory,
         {"Ending_Illustration_Velkhor_Defeated"},
         {"Ending_Illustration_Velkhor_Defeated"},
         {"Ending_Illustration_Velkhor_Defeated"},
         "Ending_Illustration_Velkhor_Defeated",
         true},
        {&GameStateConfig::endingVictoryMalvessa,
         {"Ending_Illustration_Malvessa_Victorious"},
         {"Ending_Illustration_Malvessa_Victorious"},
         {"Ending_Illustration_Malvessa_Victorious"},
         "Ending_Illustration_Malvessa_Victorious",
         true},
        {&GameStateConfig::endingVictoryTeloran,
         {"Ending_Illustration_Teloran_Victorious"},
         {"Ending_Illustration_Teloran_Victorious"},
         {"Ending_Illustration_Teloran_Victorious"},
         "Ending_Illustration_Teloran_Victorious",
         true},
        {&GameStateConfig::endingVictoryDlcSchismar,
         {"Ending_Illustration_Starhold"},
         {"Ending_Illustration_Starhold"},
         {"Ending_Illustration_Starhold"},
         "Ending_Illustration_Starhold",
         true},
    };
    onUnload = [](const std::string& scene) {
        if (scene == "Exploration") {
            DungeonManager::Clean();
            BattleManager::room = nullptr;
        }
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.active);
        GameStateConfig::Current(*row.state);
        LoadAll(row.leaving);
        if (row.state == &GameStateConfig::dungeon) {
            EXPECT_EQ(EnterDlcBattle(), (Names{"Schismar_Arena_01", "TestBattleRoom"}));
        }
        Frames(1);
        journal.notes.clear();
        log.entries.clear();

        UILoading::GoTo(*row.state, {}, true);
        Settle();

        EXPECT_EQ(Named("unload"), row.unloads);
        EXPECT_EQ(Named("loaded"), row.loads);
        EXPECT_EQ(&GameStateConfig::Current(), row.state);
        ASSERT_NE(Scenes().GetActiveScene(), nullptr);
        EXPECT_EQ(Scenes().GetActiveScene()->Name(), row.active);
        EXPECT_EQ(UILoading::Instance()->IsShown(), !row.hides);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << log.Text();
        // A mission entered with no campaign has no run to start, and says so once.
        const bool mission = row.state == &GameStateConfig::dungeon;
        EXPECT_EQ(log.Count(Engine::LogType::Error), mission ? 1 : 0) << log.Text();
        if (mission) EXPECT_EQ(log.Count(Engine::LogType::Error, {"has no deployment"}), 1) << log.Text();
        const Names loaded = LoadedNames();
        for (const char* kept : {"Config", "ConfigUITablet", "TestConfigLibrary", "TestLoadingScreen"}) {
            EXPECT_NE(std::find(loaded.begin(), loaded.end(), kept), loaded.end()) << kept << " was unloaded";
        }
        // The state's scenes go, for the next row.
        for (const std::string& scene : row.loads) Scenes().UnloadSceneAsync(scene);
        UILoading::Hide(0.0f);
        Frames(1);
    }
}

// From a mission in battle to an ending, shown: each step of the switch in its order.
TEST_F(GameStateSwitchTest, TheSwitchRunsItsStepsInOrder)
{
    GameStateConfig::Current(GameStateConfig::dungeon);
    LoadAll({"Exploration", "DungeonUITablet", "BattleConfig"});
    const Names extras = EnterDlcBattle();
    ConfigLibrary* config = ConfigLibrary::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->poolPrBuffInfo, nullptr);
    Engine::GameObject* canvas = Scenes().GetSceneByName("DungeonUITablet")->GetRootGameObjects().front();
    ASSERT_NE(config->poolPrBuffInfo->Spawn(canvas), nullptr);
    GameContextSystem::AddTemporaryLayer();
    ASSERT_EQ(GameContextSystem::Instance()->layer, 1);
    Frames(1);
    journal.notes.clear();

    std::size_t pooledAtFirstUnload = 99;
    float alphaAtFirstUnload = -1.0f;
    onUnload = [&](const std::string&) {
        if (pooledAtFirstUnload == 99) {
            pooledAtFirstUnload = config->poolPrBuffInfo->ActiveCount();
            alphaAtFirstUnload = UILoading::Instance()->Alpha();
        }
    };
    CallbackView seen;
    const long start = Engine::Time::FrameCount();
    UILoading::GoTo(GameStateConfig::endingVictory, Spy(seen), true);
    EXPECT_TRUE(UILoading::Instance()->IsShown()) << "shown at once";
    Settle();

    const Names expected = {"shown",
                            "unload Exploration",
                            "unload DungeonUITablet",
                            "unload BattleConfig",
                            "unload " + extras[0],
                            "unload " + extras[1],
                            "callback",
                            "loaded Ending_Illustration_Velkhor_Defeated",
                            "active Ending_Illustration_Velkhor_Defeated",
                            "hidden"};
    EXPECT_EQ(Notes(), expected);
    // Shown, faded in, then the half second's wait, all before anything goes.
    EXPECT_GE(FrameOf("unload Exploration") - start, 15);
    EXPECT_EQ(alphaAtFirstUnload, 1.0f);
    EXPECT_EQ(pooledAtFirstUnload, 0u) << "pooled widgets are taken back before their scenes go";
    // The ending hides the screen itself once it is active: a 0.5 s fade.
    EXPECT_EQ(FrameOf("hidden") - FrameOf("active Ending_Illustration_Velkhor_Defeated"), 15);

    // The callback already sees the target, with the context layers emptied and the old
    // scenes gone, before the new ones load.
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.current, &GameStateConfig::endingVictory);
    EXPECT_FALSE(seen.inMeta);
    EXPECT_EQ(seen.contextLayer, 0);
    EXPECT_FALSE(seen.temporaryContext);
    EXPECT_EQ(seen.loaded, (Names{"Config", "ConfigUITablet", "TestConfigLibrary", "TestLoadingScreen"}));

    // Assets are released after the context reset (before the loads) and again at the end.
    const Names withReleases = Notes({"unload", "shown"});
    const auto callback = std::find(withReleases.begin(), withReleases.end(), "callback");
    ASSERT_NE(callback, withReleases.end());
    EXPECT_EQ(Names(callback, withReleases.end()),
              (Names{"callback", "release", "loaded Ending_Illustration_Velkhor_Defeated",
                     "active Ending_Illustration_Velkhor_Defeated", "release", "hidden"}));
}

// Every state of the game waits no frame after its active scene is set; a state that asks for
// some gets exactly that many before the last release of assets.
TEST_F(GameStateSwitchTest, TheSwitchWaitsTheTargetsFramesBeforeItsLastRelease)
{
    for (const State* state : {&GameStateConfig::mainMenu, &GameStateConfig::intro, &GameStateConfig::meta,
                               &GameStateConfig::dungeon, &GameStateConfig::endingDefeat,
                               &GameStateConfig::endingVictory, &GameStateConfig::endingVictoryMalvessa,
                               &GameStateConfig::endingVictoryTeloran, &GameStateConfig::endingVictoryDlcSchismar}) {
        EXPECT_EQ(state->GetNbWaitFrameAfterLoading(), 0) << state->GetActiveScene();
    }

    const int waits[] = {0, 3};
    long gaps[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(waits[i]);
        const State waiting({}, {"BattleConfig"}, "BattleConfig", {}, true, waits[i]);
        GameStateConfig::Current(waiting);
        Frames(1);
        journal.notes.clear();
        UILoading::GoTo(waiting, {}, false);
        Settle();
        long lastRelease = -1;
        for (const std::string& note : journal.notes) {
            if (note.rfind("release@", 0) == 0) lastRelease = std::stol(note.substr(8));
        }
        ASSERT_GE(FrameOf("active BattleConfig"), 0);
        gaps[i] = lastRelease - FrameOf("active BattleConfig");
        Scenes().UnloadSceneAsync("BattleConfig");
        GameStateConfig::Current(GameStateConfig::mainMenu);  // `waiting` goes
        Frames(1);
    }
    EXPECT_EQ(gaps[1] - gaps[0], 3);
}

// Loading a mission save: the caller covered the screen itself and passes no show; the switch
// still resets the contexts and releases assets, and leaves the screen up for the mission. It
// leaves a state with nothing to unload, so the releases seen are the switch's own.
TEST_F(GameStateSwitchTest, WithoutShowingToAMissionItResetsAndLeavesTheScreenUp)
{
    const State nothingToLeave({}, {}, "", {}, true, 0);
    GameStateConfig::Current(nothingToLeave);
    GameContextSystem::AddTemporaryLayer();
    UILoading::Show(0.0f);
    Frames(1);
    journal.notes.clear();

    CallbackView seen;
    const long start = Engine::Time::FrameCount();
    UILoading::GoTo(GameStateConfig::dungeon, Spy(seen), false);
    EXPECT_EQ(FrameOf("callback"), start) << "no fade and no wait first";
    Settle();

    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.current, &GameStateConfig::dungeon);
    EXPECT_EQ(seen.contextLayer, 0);
    EXPECT_FALSE(seen.temporaryContext);
    // Then the mission scene's task engine loads its own configuration scenes.
    EXPECT_EQ(Notes({}), (Names{"callback", "release", "loaded Exploration", "active Exploration", "release",
                                "loaded BattleConfig", "loaded DungeonUITablet"}));
    EXPECT_TRUE(UILoading::Instance()->IsShown());
    EXPECT_EQ(UILoading::Instance()->Alpha(), 1.0f);
}

// The switch's routine, for callers that start it themselves: nothing happens until it is
// started, then it is the same switch as GoTo's.
TEST_F(GameStateSwitchTest, CrtGoToIsTheSwitchACallerStartsItself)
{
    LoadAll({"MainMenuTablet"});
    Frames(1);
    journal.notes.clear();
    CallbackView seen;
    Engine::Routine routine = UILoading::CrtGoTo(GameStateConfig::meta, Spy(seen), false);
    Frames(3);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);

    UILoading::Instance()->StartRoutine(std::move(routine));
    Settle();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::meta);
    EXPECT_EQ(Named("unload"), Names{"MainMenuTablet"});
    EXPECT_EQ(Named("loaded"), (Names{"StarholdGlobal", "StarholdUITablet"}));
}

// One switch at a time: a second request while one runs is ignored and logged, the first
// ends where it was going, and the next request after it is heard again.
TEST_F(GameStateSwitchTest, ASecondSwitchWhileOneRunsIsIgnored)
{
    LoadAll({"MainMenuTablet"});
    Frames(1);
    journal.notes.clear();
    CallbackView first;
    CallbackView second;
    UILoading::GoTo(GameStateConfig::meta, Spy(first), true);
    Frames(3);
    ASSERT_TRUE(GameStateSwitch::IsRunning());
    UILoading::GoTo(GameStateConfig::endingDefeat, Spy(second), true);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"already running", "ignored"}), 1);
    Settle();

    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::meta);
    EXPECT_EQ(Named("loaded"), (Names{"StarholdGlobal", "StarholdUITablet"}));

    UILoading::GoTo(GameStateConfig::endingDefeat, Spy(second), false);
    Settle();
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::endingDefeat);
}

// A switch whose routine could not start (the loading screen's object was inactive) never
// ran, so it must not count as running.
TEST_F(GameStateSwitchTest, ASwitchThatNeverStartedDoesNotBlockTheNext)
{
    Engine::GameObject* screen = UILoading::Instance()->GetGameObject();
    screen->SetActive(false);
    UILoading::GoTo(GameStateConfig::meta, {}, true);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"not started"}), 1);
    EXPECT_FALSE(GameStateSwitch::IsRunning());
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);

    screen->SetActive(true);
    UILoading::GoTo(GameStateConfig::meta, {}, true);
    Settle();
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::meta);
}

// Scenes that are not there: an unload of a scene that is not loaded warns and goes on; a
// scene that cannot load is an error naming it, and the switch still ends with the screen
// hidden, even for a state whose own scene would have hidden it; empty names are skipped.
TEST_F(GameStateSwitchTest, MissingScenesNeverLeaveTheScreenUp)
{
    const State emptyNames({"", "DungeonUITablet"}, {"", "BattleConfig"}, "BattleConfig", {}, false, 0);
    const struct {
        const char* what;
        const State* from;
        const State* to;
        Names loadedBefore;
        const char* removed;  // scene file deleted before the switch
        Names warnings;       // scene names of "Scene not loaded"
        const char* error;    // scene named by the switch's error
        Names unloads;
    } cases[] = {
        {"ship never loaded", &GameStateConfig::meta, &GameStateConfig::endingDefeat, {"StarholdUITablet"}, nullptr,
         {"StarholdGlobal"}, nullptr, {"StarholdUITablet", "StarholdGlobal"}},
        {"hub scene missing", &GameStateConfig::mainMenu, &GameStateConfig::meta, {"MainMenuTablet"},
         "StarholdGlobal", {}, "StarholdGlobal", {"MainMenuTablet"}},
        {"mission scene missing", &GameStateConfig::mainMenu, &GameStateConfig::dungeon, {"MainMenuTablet"},
         "Exploration", {}, "Exploration", {"MainMenuTablet"}},
        {"empty names", &emptyNames, &emptyNames, {"DungeonUITablet"}, nullptr, {}, nullptr, {"DungeonUITablet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameStateConfig::Current(*c.from);
        LoadAll(c.loadedBefore);
        if (c.removed) {
            std::filesystem::remove(ContentRoot() / "scenes" / (std::string(c.removed) + ".json"));
        }
        Frames(1);
        journal.notes.clear();
        log.entries.clear();

        UILoading::GoTo(*c.to, {}, true);
        Settle();

        EXPECT_EQ(&GameStateConfig::Current(), c.to);
        EXPECT_EQ(Named("unload"), c.unloads);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), static_cast<int>(c.warnings.size()));
        for (const std::string& scene : c.warnings) {
            EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Scene not loaded " + scene}), 1);
        }
        if (c.error) {
            EXPECT_GE(log.Count(Engine::LogType::Error, {"[GameStateSwitch]", c.error}), 1);
            EXPECT_FALSE(UILoading::Instance()->IsShown());
        } else {
            EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
        }
        for (Engine::Scene* scene : Scenes().LoadedScenes()) {
            const std::string& name = scene->Name();
            if (name.rfind("Test", 0) != 0 && name.rfind("Config", 0) != 0) Scenes().UnloadSceneAsync(name);
        }
        UILoading::Hide(0.0f);
        Frames(1);
    }
}

} // namespace
} // namespace BootTests
