#include "HubRootFixture.h"

#include "entities/ForgewrightDataBase.h"
#include "framework/Log/Console.h"
#include "hub/CustomizationForgewright.h"
#include "hub/StarholdSectorMission.h"
#include "hub/StarholdSectorShop.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTest.h"
#include "hub/UIStarholdNav.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/UIStarholdWindowShop.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameConfig.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveManager.h"
#include "support/ContextSingletons.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfigDefault.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/mission/UILoading.h"
#include "framework/sound/FmodConfig.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace HubRootTests {
namespace {

using ::testing::ElementsAre;
using Brasswick::Engine::LogType;
using Cindral::Dungeon::UI::UILoading;
using Hub::StarholdManager;
using Hub::UIStarhold;

const char* const kSectors[] = {"SectorMission", "SectorShop", "SectorTeam", "SectorCustomization"};

bool HasCommand(const std::string& name)
{
    const auto& commands = Brasswick::Log::Console::commands;
    return std::any_of(commands.begin(), commands.end(), [&](const auto& each) { return each.first == name; });
}

const char* const kCommands[] = {StarholdManager::COMMAND_REPORT_SAVE, StarholdManager::COMMAND_DEFAULT_INFO,
                                 StarholdManager::COMMAND_SAVE_DATA_BASE, StarholdManager::COMMAND_GAME_CONTEXT};

// Notes, once per frame and only when it changed, what the hub start has done so far: the lock,
// the sectors showing, the reverb bus, the console dumps, the screen opened by the interface's
// Init, the loading screen and the ship's ambience.
class StartRecorder : public Engine::Component {
public:
    std::function<std::string()> snapshot;

protected:
    void Update() override
    {
        std::string now = snapshot();
        if (now == last) return;
        Notes().push_back(now);
        last = std::move(now);
    }

private:
    std::string last;
};

class StarholdManagerStartTest : public HubRootTest {
protected:
    StarholdManagerStartTest()
    {
        // The hub is entered behind the loading screen, with the configuration registry, the
        // music channel and both sound libraries.
        Load("TestLoadingScreen");
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("ConfigLibrary")->AddComponent<Brasswick::Libraries::ConfigLibrary>();
        Engine::Log::SetEnabled(true);
        config->CreateGameObject("Music")->AddComponent<Brasswick::Sound::FmodConfig>();
        config->CreateGameObject("Sounds")->AddComponent<Hub::StarholdSoundLibrary>();
        config->CreateGameObject("MissionSounds")->AddComponent<Brasswick::Sound::SoundLibrary>();
        UILoading::Show(0.0f);
        // A campaign past its tutorial: the interface's Init opens the default screen.
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = true;
        StarholdManager::metaEnterCounter = -1;
        StarholdManager::musicOffset = 3;
        // The first silence at its shortest unless a test says otherwise.
        Engine::Random::SetSource(random);
    }
    ~StarholdManagerStartTest() override
    {
        StarholdManager::metaEnterCounter = -1;
        StarholdManager::testingRequested = false;
        StarholdManager::playing = {};
        Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
        // The test start makes the hub the current state.
        Cindral::Boot::GameStateConfig::ResetForTests();
        Engine::Random::ResetSource();
        Brasswick::Log::Log::Initialize(std::make_shared<Brasswick::Log::LogConfigDefault>());
        Engine::Log::SetEnabled(true);
    }

    // Out of the scene, waiting until it has gone.
    void Unload(const std::string& name)
    {
        app->Scenes().UnloadSceneAsync(name);
        for (int frame = 0; frame < 10 && app->Scenes().IsLoaded(name); ++frame) app->Tick();
        ASSERT_FALSE(app->Scenes().IsLoaded(name));
    }

    // The hub start's first frame: it sets up the game's log facade, which switches the log
    // off as the shipped game has it; the tests read it.
    void FirstFrame()
    {
        app->Tick();
        Engine::Log::SetEnabled(true);
    }

    std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>(0u);

    // The calls of one kind on one event path.
    int Calls(Engine::AudioCall::Kind kind, const std::string& path)
    {
        int count = 0;
        for (const auto& call : Recorder().Calls()) {
            if (call.kind == kind && call.path == path) ++count;
        }
        return count;
    }
    int TrackStarts()
    {
        int count = 0;
        for (const std::string& path : Started()) {
            if (path.rfind("event:/Music/", 0) == 0) ++count;
        }
        return count;
    }

    // Both hub scenes as the hub state loads them, the interface first; a probe sector after the
    // four real ones.
    void EnterHub()
    {
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        ASSERT_NE(StarholdManager::instance.Get(), nullptr);
        StarholdManager::instance->GetGameObject()->CreateChild("SectorProbe")->AddComponent<ProbeSector>();
        // The root's set-up noted through a probe screen.
        AddScreen("ProbeScreen", false);
    }
    std::vector<std::string> Showing() const
    {
        std::vector<std::string> names;
        for (const char* name : kSectors) {
            if (Ship(name)->ActiveSelf()) names.push_back(name);
        }
        return names;
    }
};

// What is tested: the hub start in its order, frame by frame: locked while the scenes load,
// counted; unlocked with the fight reverb bus back at full; the sectors hidden one per frame,
// then each shown for its set-up alone, a frame, hidden, a frame; the mission sector shown, a
// frame; the console dumps, a frame; the interface's Init (its default entry opens the mission
// screen), a frame; then the loading screen going and the ship's ambience; the first track only
// after its silence.
TEST_F(StarholdManagerStartTest, TheHubStartRunsItsStepsInOrder)
{
    Brasswick::Sound::SoundLibrary::Instance()->Bus_Sfx_Master_Reverb.SetVolume(0.25f, 0.0f);
    const std::string ambience = "event:/Ambiance/M_Amb_SFX_Starhold_General_LOOP";
    auto* recorder = app->Scenes().GetSceneByName("Config")->CreateGameObject("Recorder")->AddComponent<StartRecorder>();
    recorder->snapshot = [&] {
        std::string now = UIStarhold::IsLocked() ? "locked" : "unlocked";
        if (Brasswick::Sound::SoundLibrary::Instance()->Bus_Sfx_Master_Reverb.Volume() == 1.0f) now += " reverb";
        now += " |";
        if (StarholdManager::instance.Get()) {
            for (const char* name : {"SectorMission", "SectorShop", "SectorTeam", "SectorCustomization", "SectorProbe"}) {
                if (Engine::GameObject* sector = Ship(name); sector && sector->ActiveSelf()) now += std::string(" ") + name;
            }
        }
        if (std::all_of(std::begin(kCommands), std::end(kCommands), HasCommand)) now += " | commands";
        if (UIStarhold::currentWindow) now += " | screen";
        if (!UILoading::Instance()->IsShown()) now += " | loading gone";
        if (Calls(Engine::AudioCall::Kind::Start, ambience) > 0) now += " | ambience";
        return now;
    };
    app->Tick();
    Notes().clear();
    // The ship alone: the start loads the interface scene itself.
    Load("StarholdGlobal");
    StarholdManager::instance->GetGameObject()->CreateChild("SectorProbe")->AddComponent<ProbeSector>();
    FirstFrame();
    EXPECT_EQ(StarholdManager::metaEnterCounter, 0);
    EXPECT_EQ(StarholdManager::musicOffset, 0);
    TickFrames(*app, 60);

    const std::string all = " SectorMission SectorShop SectorTeam SectorCustomization SectorProbe";
    EXPECT_THAT(Notes(), ElementsAre("locked |" + all,
                                     "unlocked reverb | SectorShop SectorTeam SectorCustomization SectorProbe",
                                     "unlocked reverb | SectorTeam SectorCustomization SectorProbe",
                                     "unlocked reverb | SectorCustomization SectorProbe",
                                     "unlocked reverb | SectorProbe",
                                     "unlocked reverb |",
                                     "unlocked reverb | SectorMission",
                                     "unlocked reverb |",
                                     "unlocked reverb | SectorShop",
                                     "unlocked reverb |",
                                     "unlocked reverb | SectorTeam",
                                     "unlocked reverb |",
                                     "unlocked reverb | SectorCustomization",
                                     "unlocked reverb |",
                                     "sector begin unlocked showing 1",
                                     "unlocked reverb | SectorProbe",
                                     "sector end unlocked showing 1",
                                     "unlocked reverb |",
                                     "unlocked reverb | SectorMission",
                                     "unlocked reverb | SectorMission | commands",
                                     "unlocked reverb | SectorMission | commands | screen",
                                     "unlocked reverb | SectorMission | commands | screen | ambience",
                                     "unlocked reverb | SectorMission | commands | screen | loading gone | ambience"));
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_THAT(Showing(), ElementsAre("SectorMission"));
    EXPECT_FALSE(Ship("SectorProbe")->ActiveSelf());
    EXPECT_EQ(Ship("SectorMission/Camera")->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_NE(Ship("SectorShop/Camera")->GetTransform().LocalPosition(), glm::vec3(0.0f));

    auto* mission = UIStarhold::GetWindow<Hub::UIStarholdWindowMission>();
    EXPECT_EQ(UIStarhold::currentWindow, mission);
    EXPECT_TRUE(mission->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(UIStarhold::uiNav->btnMission->IsSelected());
    EXPECT_EQ(TrackStarts(), 0) << "the first track waits its silence";
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: the lock is held from the start's first frame until the scenes are loaded.
TEST_F(StarholdManagerStartTest, TheHubIsLockedWhileItsScenesLoad)
{
    Load("StarholdGlobal");
    app->Tick();
    EXPECT_TRUE(UIStarhold::IsLocked()) << "the interface scene is still loading";
    TickFrames(*app, 30);
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_NE(UIStarhold::instance.Get(), nullptr) << "loaded by the start";
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: the test start runs, before the interface scene is loaded, only when the
// configuration's developer switch or a test asks for it; a missing configuration registry alone
// is an error and no test campaign. The switch is spent by the start.
TEST_F(StarholdManagerStartTest, TheTestStartRunsOnlyWhenAskedForBeforeTheInterfaceLoads)
{
    const struct {
        const char* name;
        bool registry;
        bool overridden;
        bool requested;
        bool runs;
        int errors;
    } cases[] = {
        {"plain start", true, false, false, false, 0},
        {"registry missing", false, false, false, false, 1},
        {"developer switch", true, true, false, true, 0},
        {"developer switch, registry missing", false, true, false, true, 0},
        {"asked by a test", false, false, true, true, 0},
    };
    static bool ran = false;
    static bool rootThen = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ran = false;
        rootThen = true;
        log.entries.clear();
        if (!c.registry) {
            Engine::GameObject::DestroyImmediate(Brasswick::Libraries::ConfigLibrary::Instance()->GetGameObject());
        }
        Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = c.overridden;
        StarholdManager::testingRequested = c.requested;
        Hub::StarholdTest::platformStarter = [] {
            ran = true;
            rootThen = UIStarhold::instance.Get() != nullptr;
        };
        Engine::Log::SetEnabled(true);
        Load("StarholdGlobal")->CreateGameObject("Test")->AddComponent<Hub::StarholdTest>();
        FirstFrame();
        TickFrames(*app, 30);
        Hub::StarholdTest::platformStarter = nullptr;
        EXPECT_EQ(ran, c.runs);
        if (c.runs) EXPECT_FALSE(rootThen);
        EXPECT_FALSE(Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE);
        EXPECT_EQ(StarholdManager::instance->isTesting, c.runs);
        EXPECT_NE(UIStarhold::instance.Get(), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, {"ConfigLibrary"}), c.errors);
        // Back to a hub not yet entered, the configuration registry there again.
        Unload("StarholdGlobal");
        Unload("StarholdUITablet");
        if (!Brasswick::Libraries::ConfigLibrary::Instance()) {
            app->Scenes().GetSceneByName("Config")->CreateGameObject("ConfigLibrary")->AddComponent<Brasswick::Libraries::ConfigLibrary>();
            Engine::Log::SetEnabled(true);
        }
        StarholdManager::testingRequested = false;
    }
}

// What is tested: the track follows the hub starts and the tracks finished, in fours, as the
// current music; a negative turn picks the third track.
TEST_F(StarholdManagerStartTest, TheHubTrackFollowsTheStartsAndTheTracksFinished)
{
    TickFrames(*app, 2);
    Hub::StarholdSoundLibrary* sounds = Hub::StarholdSoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    const struct {
        int counter;
        int offset;
        Brasswick::Sound::FmodEventInstance* track;
    } cases[] = {{0, 0, &sounds->musicHub},  {0, 1, &sounds->musicHub2}, {0, 2, &sounds->musicHub},
                 {0, 3, &sounds->musicHub3}, {1, 0, &sounds->musicHub2}, {5, 2, &sounds->musicHub3},
                 {6, 2, &sounds->musicHub},  {-1, 0, &sounds->musicHub3}, {-2, 1, &sounds->musicHub3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + " + " + std::to_string(c.offset));
        StarholdManager::metaEnterCounter = c.counter;
        StarholdManager::musicOffset = c.offset;
        StarholdManager::PlayMusicHub();
        EXPECT_EQ(StarholdManager::playing.Instance, c.track);
        EXPECT_EQ(StarholdManager::playing.State, 0);
        EXPECT_EQ(Brasswick::Sound::FmodConfig::Instance()->music, c.track);
    }
}

// What is tested: the silences drawn at both ends of their ranges: the first track 2 or 40 s
// after the loading screen goes, the next 35 or 60 s after a track ends, once per ended track;
// a second hub start in the same run opens on the second track.
TEST_F(StarholdManagerStartTest, TracksComeAfterTheirDrawnSilencesOncePerEndedTrack)
{
    const struct {
        std::uint32_t raw;
        float first;
        float next;
    } cases[] = {{0u, 2.0f, 35.0f}, {0xFFFFFFFFu, 40.0f, 60.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        random->value = c.raw;
        Recorder().Clear();
        EnterHub();
        // The start runs to its last step: the ambience starts then.
        while (Calls(Engine::AudioCall::Kind::Start, "event:/Ambiance/M_Amb_SFX_Starhold_General_LOOP") == 0) app->Tick();
        TickSeconds(*app, c.first - 0.1f);
        EXPECT_EQ(TrackStarts(), 0);
        TickSeconds(*app, 0.2f);
        ASSERT_EQ(TrackStarts(), 1);
        Hub::StarholdSoundLibrary* sounds = Hub::StarholdSoundLibrary::Instance();
        const bool firstVisit = StarholdManager::metaEnterCounter == 0;
        EXPECT_EQ(StarholdManager::playing.Instance, firstVisit ? &sounds->musicHub : &sounds->musicHub2);

        StarholdManager::playing.Instance->Stop(0.0f);
        app->Tick();
        EXPECT_EQ(StarholdManager::musicOffset, 1);
        EXPECT_EQ(StarholdManager::playing.State, 1);
        TickSeconds(*app, c.next - 0.1f);
        EXPECT_EQ(TrackStarts(), 1);
        EXPECT_EQ(StarholdManager::musicOffset, 1) << "an ended track counts once";
        TickSeconds(*app, 0.2f);
        EXPECT_EQ(TrackStarts(), 2);
        EXPECT_EQ(StarholdManager::playing.Instance, firstVisit ? &sounds->musicHub2 : &sounds->musicHub);

        // Out of the hub and back in.
        Engine::GameObject::DestroyImmediate(StarholdManager::instance->GetGameObject());
        Unload("StarholdGlobal");
        Unload("StarholdUITablet");
    }
    EXPECT_EQ(StarholdManager::metaEnterCounter, 1);
}

// What is tested: the console dumps while the hub lives (the report dump writes the report
// slot and gives no text); the hub going drops them, fades the ambience over 4 s and the music
// over 3 s; quitting the game cuts the music at once.
TEST_F(StarholdManagerStartTest, TheHubsDumpsAndSoundsGoWithIt)
{
    EnterHub();
    TickSeconds(*app, 3.0f);
    for (const char* name : kCommands) EXPECT_TRUE(HasCommand(name)) << name;
    const auto& commands = Brasswick::Log::Console::commands;
    const auto report = std::find_if(commands.begin(), commands.end(),
                                     [](const auto& each) { return each.first == StarholdManager::COMMAND_REPORT_SAVE; });
    ASSERT_NE(report, commands.end());
    EXPECT_EQ(report->second(), "");
    ASSERT_NE(SaveManager::SaveStateReport(), nullptr);
    EXPECT_EQ(SaveManager::SaveStateReport()->data.type, TYPE::REPORT);
    EXPECT_TRUE(std::filesystem::exists(Slot("SaveReport") / "Meta.sav"));

    const std::string ambience = "event:/Ambiance/M_Amb_SFX_Starhold_General_LOOP";
    const std::string track = "event:/Music/M_Music_HUB_1_3";
    ASSERT_EQ(TrackStarts(), 1);
    Engine::GameObject::DestroyImmediate(StarholdManager::instance->GetGameObject());
    for (const char* name : kCommands) EXPECT_FALSE(HasCommand(name)) << name;
    TickSeconds(*app, 2.9f);
    EXPECT_EQ(Calls(Engine::AudioCall::Kind::StopFadeOut, track), 0);
    TickSeconds(*app, 0.2f);
    EXPECT_EQ(Calls(Engine::AudioCall::Kind::StopFadeOut, track), 1);
    EXPECT_EQ(Calls(Engine::AudioCall::Kind::StopFadeOut, ambience), 0);
    TickSeconds(*app, 1.0f);
    EXPECT_EQ(Calls(Engine::AudioCall::Kind::StopFadeOut, ambience), 1);

    // Back in, then the game quits.
    Unload("StarholdGlobal");
    Load("StarholdGlobal");
    FirstFrame();
    TickSeconds(*app, 3.0f);
    ASSERT_EQ(TrackStarts(), 2);
    const std::string second = "event:/Music/M_Music_HUB_2";
    app->Shutdown();
    EXPECT_EQ(Calls(Engine::AudioCall::Kind::Stop, second), 1);
}

// What is tested: a ship without its mission sector or without the sound libraries still
// starts: the interface opens, the loading screen goes, the missing steps are skipped.
TEST_F(StarholdManagerStartTest, AShipMissingItsMissionSectorOrSoundsStillStarts)
{
    Engine::GameObject::DestroyImmediate(Hub::StarholdSoundLibrary::Instance()->GetGameObject());
    Engine::GameObject::DestroyImmediate(Brasswick::Sound::SoundLibrary::Instance()->GetGameObject());
    Load("StarholdUITablet");
    Load("StarholdGlobal");
    Engine::GameObject::DestroyImmediate(Ship("SectorMission"));
    FirstFrame();
    TickSeconds(*app, 3.0f);
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_FALSE(UILoading::Instance()->IsShown());
    EXPECT_NE(UIStarhold::currentWindow, nullptr);
    EXPECT_EQ(TrackStarts(), 0);
    for (const char* name : {"SectorShop", "SectorTeam", "SectorCustomization"}) EXPECT_FALSE(Ship(name)->ActiveSelf()) << name;
    EXPECT_EQ(log.Count(LogType::Warning, {"StarholdSectorMission"}), 1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

class SectorSwitchTest : public StarholdManagerStartTest {
protected:
    SectorSwitchTest()
    {
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        TickFrames(*app, 60);
        Engine::Log::SetEnabled(true);
        log.entries.clear();
    }
};

// What is tested: the manager's answer to a switch: the showing sector leaves and hides, the
// screen's sector shows with its first camera back at its local origin; the current screen
// again keeps its sector.
TEST_F(SectorSwitchTest, ASwitchShowsTheScreensSectorWithItsCameraBackAtItsOrigin)
{
    ASSERT_THAT(Showing(), ElementsAre("SectorMission"));
    Engine::GameObject* camera = Ship("SectorShop/Camera");
    ASSERT_NE(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
    EXPECT_THAT(Showing(), ElementsAre("SectorShop"));
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));

    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
    EXPECT_THAT(Showing(), ElementsAre("SectorShop"));
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>(), true);
    EXPECT_THAT(Showing(), ElementsAre("SectorShop")) << "a glitching switch is not there yet";
    TickSeconds(*app, 0.3f);
    EXPECT_THAT(Showing(), ElementsAre("SectorTeam"));
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// What is tested: a screen without its sector: the screen switches, the showing sector leaves
// and hides, and the manager warns naming the screen's type.
TEST_F(SectorSwitchTest, AScreenWithoutASectorHidesTheSectorsAndWarnsNamingItsType)
{
    ProbeScreen* lone = AddScreen("Lone", false);
    UIStarhold::DisplaySectorUI(lone, false);
    EXPECT_TRUE(lone->GetGameObject()->ActiveSelf());
    EXPECT_EQ(log.Count(LogType::Warning, {"ProbeScreen", "no sector"}), 1);
    EXPECT_THAT(Showing(), ElementsAre());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: the windows reach their sectors while these are hidden.
TEST_F(SectorSwitchTest, ASectorIsFoundWhileHidden)
{
    ASSERT_FALSE(Ship("SectorShop")->ActiveSelf());
    auto* shop = StarholdManager::GetSector<Hub::StarholdSectorShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetGameObject(), Ship("SectorShop"));
}

// What is tested: a disabled or destroyed manager no longer hears the switches (a destroyed one
// would be called freed); its destruction drops every device-change handler and its dumps.
TEST_F(SectorSwitchTest, AManagerDisabledOrDestroyedNoLongerHearsTheSwitch)
{
    const std::size_t before = UIStarhold::OnChangeScene.Count();
    Engine::GameObject* ship = StarholdManager::instance->GetGameObject();
    ship->SetActive(false);
    EXPECT_EQ(UIStarhold::OnChangeScene.Count(), before - 1);
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
    EXPECT_TRUE(Ship("SectorMission")->ActiveSelf());
    EXPECT_FALSE(Ship("SectorShop")->ActiveSelf());
    ship->SetActive(true);
    EXPECT_EQ(UIStarhold::OnChangeScene.Count(), before);

    Cindral::Dungeon::UI::ControllerManager::AddControllerTypeChangeEvent([](Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE) {});
    Engine::GameObject::DestroyImmediate(ship);
    EXPECT_EQ(StarholdManager::instance.Get(), nullptr);
    EXPECT_EQ(UIStarhold::OnChangeScene.Count(), before - 1);
    EXPECT_EQ(Cindral::Dungeon::UI::ControllerManager::ControllerTypeChangeHandlerCount(), 0u);
    EXPECT_FALSE(HasCommand(StarholdManager::COMMAND_REPORT_SAVE));
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>(), false);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// A ship whose interface scene is missing from the content, entered as the hub state enters it,
// behind the loading screen, with the configuration stand-in.
class MissingHubSceneTest : public ::testing::Test {
protected:
    MissingHubSceneTest()
    {
        std::filesystem::copy(SceneTests::ContentDir(), Content(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(Content() / "scenes" / "StarholdUITablet.json");
        app = std::make_unique<Engine::Application>(Content());
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        app->Scenes().CreateScene("Config");
        app->Scenes().CreateScene("ConfigUITablet");
        for (const char* name : {"TestConfigLibrary", "TestLoadingScreen"}) {
            EXPECT_NE(app->Scenes().LoadScene(name, Engine::LoadSceneMode::Additive), nullptr) << name;
        }
        Engine::Log::SetEnabled(true);
        UILoading::Show(0.0f);
        StarholdManager::metaEnterCounter = -1;
    }
    ~MissingHubSceneTest() override
    {
        app->Shutdown();
        app.reset();
        Brasswick::Log::Log::Initialize(std::make_shared<Brasswick::Log::LogConfigDefault>());
        Engine::Log::SetEnabled(true);
        ForgetContextSingletons();
        UIStarhold::isLocked = false;
        UIStarhold::OnChangeScene.Clear();
        StarholdManager::metaEnterCounter = -1;
        StarholdManager::playing = {};
    }
    std::filesystem::path Content() const { return folder.Path() / "content"; }

    LogCapture log;
    TemporaryFolder folder;
    std::unique_ptr<Engine::Application> app;
};

// What is tested: the load failure is an error naming the scene; the hub unlocks, hides the
// loading screen and shows its mission sector all the same, without its interface.
TEST_F(MissingHubSceneTest, AnInterfaceSceneThatFailsToLoadIsLoggedAndTheHubGoesOn)
{
    ASSERT_NE(app->Scenes().LoadScene("StarholdGlobal", Engine::LoadSceneMode::Additive), nullptr);
    app->Tick();
    Engine::Log::SetEnabled(true);
    TickFrames(*app, 60);
    EXPECT_GE(log.Count(LogType::Error, {"[StarholdManager]", "StarholdUITablet"}), 1) << log.Text();
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_EQ(UIStarhold::instance.Get(), nullptr);
    EXPECT_FALSE(UILoading::Instance()->IsShown());
    Engine::GameObject* ship = StarholdManager::instance->GetGameObject();
    EXPECT_TRUE(ship->FindChild("SectorMission")->ActiveSelf());
    EXPECT_FALSE(ship->FindChild("SectorShop")->ActiveSelf());
}

} // namespace
} // namespace HubRootTests
