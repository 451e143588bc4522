#include "ExploStartUpFixture.h"

#include "blackbox/StepGameContext.h"
#include "blackbox/StepShaderGlobalFloat.h"
#include "data/Equipment.h"
#include "data/Skill.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/window/Screen.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "saves/TaskSaveGame.h"
#include "support/MainTask.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleLaunch.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskDlcSchismarTriggerNextEvent.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "entities/AreaSpawnDataMb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace StartUpTests {
namespace {

using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::Exploration::RoomTemplate;
using Cindral::Dungeon::Exploration::RoomTemplateData;
using Cindral::Dungeon::Exploration::Tasks::TaskExploEventDialog;
using START_POSITION = Cindral::Dungeon::Interactive::AreaSpawnDataMb::START_POSITION;
using Strings = std::vector<std::string>;

constexpr const char* kArena = "Schismar_Arena_01";
const Strings kChain = {"DungeonEvent_SchismarX1_Breach", "DungeonEvent_SchismarX1_Wards", "DungeonEvent_SchismarX1_Gate"};

// The second pack's first mission from its start-up, played as its chain asks: the mission's
// first task is started and not waited for (the chain waits for the player at each event).
class PackChainTest : public StartUpTest {
protected:
    ~PackChainTest() override
    {
        BattleManager::battleData = nullptr;
        Engine::ShaderGlobals::SetGlobalFloat("CinematicMode", 0.0f);
    }

    void Begin(const char* mission = "Mission_Schismar_X1")
    {
        Deploy(mission, 1, 0);
        StartTask();
    }

    void StartTask()
    {
        done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<StartUpTask>(OUTCOME::MAP, &content), done));
    }

    // Frames until the condition holds (at most `frames`); the steps queued meanwhile are kept
    // by class, a shader value also as "StepShaderGlobalFloat <name> <value>" and the loading
    // screen with its time. The story lines are read through as they show.
    bool Until(const std::function<bool()>& condition, int frames = 600, bool readStory = true)
    {
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            seen.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            if (const auto* shader = dynamic_cast<const Cindral::Dungeon::Blackbox::Steps::StepShaderGlobalFloat*>(step.get())) {
                seen.back() += " " + shader->GetPropertyName() + " " + Number(shader->GetValue());
            }
            if (const auto* show = dynamic_cast<const Cindral::Dungeon::Timelines::StepUILoadingShow*>(step.get())) {
                seen.back() += " " + Number(show->GetDuration());
            }
            if (const auto* hide = dynamic_cast<const Cindral::Dungeon::Timelines::StepUILoadingHide*>(step.get())) {
                seen.back() += " " + Number(hide->GetFadeDuration());
            }
        });
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            recorder.Tick(*app);
            if (readStory) StoryReader::Skip();
        }
        return condition();
    }

    static std::shared_ptr<TaskExploEventDialog> Runner()
    {
        return std::dynamic_pointer_cast<TaskExploEventDialog>(BlackboxManager::GetCurrentTask());
    }

    // The event whose dialog waits for the player; empty for none.
    static std::string Waiting()
    {
        const auto runner = Runner();
        auto* node = runner ? runner->GetNodeEvent() : nullptr;
        return node && node->GetDungeonEvent() ? node->GetDungeonEvent()->name : std::string();
    }

    // Waits for the event's dialog, then picks the choice at that place of its page.
    void Play(const std::string& event, std::size_t choice)
    {
        ASSERT_TRUE(Until([&] { return Waiting() == event; })) << "waiting: " << Waiting() << "\n" << log.Text();
        const auto runner = Runner();
        runner->OnDialogEventActionTriggered(runner->GetDialogInfo()->actions.at(choice).get());
        // The pick runs on from here; the event it ended is no longer the one waiting.
        ASSERT_TRUE(Until([&] { return Waiting() != event; }));
    }

    static Cindral::Dungeon::Entities::NodePlayerData& Side()
    {
        return *DungeonManager::GetCindral()->GetNodePlayerData();
    }
    static Strings ChainNames()
    {
        Strings names;
        for (const auto& node : Side().dlcSchismarEvents) names.push_back(node->GetDungeonEvent()->name);
        return names;
    }
    static std::vector<bool> Ended()
    {
        std::vector<bool> ended;
        for (const auto& node : Side().dlcSchismarEvents) ended.push_back(node->GetIsEnded());
        return ended;
    }

    Room* Arena() const
    {
        Engine::Scene* scene = app->Scenes().GetSceneByName(kArena);
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (Room* room = root->GetComponent<Room>()) return room;
        }
        return nullptr;
    }
    // Whether each layout's object of the arena is active, in child order.
    std::vector<bool> LayoutsActive() const
    {
        std::vector<bool> active;
        for (RoomTemplate* layout : Arena()->GetGameObject()->GetComponentsInChildren<RoomTemplate>(true)) {
            active.push_back(layout->GetGameObject()->ActiveSelf());
        }
        return active;
    }
    bool CameraActive() const { return Arena()->dlcSchismarCinematicCamera->GetGameObject()->ActiveSelf(); }
    static float CinematicMode() { return Engine::ShaderGlobals::GetGlobalFloat("CinematicMode"); }
    static bool BattleLaunched()
    {
        return BattleManager::battleData && BattleManager::battleData->state == BattleManager::STATE::IN_PROGRESS;
    }

    // Where the steps of those classes came, in order.
    std::ptrdiff_t At(const std::string& step) const
    {
        return std::find(seen.begin(), seen.end(), step) - seen.begin();
    }

    std::shared_ptr<bool> done;
    Strings seen;
};

// What is tested: the launch of the pack's first mission from its start-up.
// Actions: start the mission and wait for the first event's dialog.
// Expected: the arena scene loaded and active, its room the battle's; the chain the objective's
//   three events in order, none ended; the arena seen through its cinematic camera with both
//   layouts hidden and "CinematicMode" 1; the loading screen lifted over 2 s, then the pack's
//   game context, the map dialog, and only then the first event.
TEST_F(PackChainTest, TheLaunchOpensTheArenaBuildsTheChainAndTriggersItsFirstEvent)
{
    Begin();
    ASSERT_TRUE(Until([] { return !Waiting().empty(); })) << log.Text();
    EXPECT_EQ(Waiting(), kChain[0]);
    ASSERT_NE(Arena(), nullptr);
    EXPECT_EQ(app->Scenes().GetActiveScene()->Name(), kArena);
    EXPECT_EQ(BattleManager::room, Arena());
    EXPECT_EQ(ChainNames(), kChain);
    EXPECT_EQ(Ended(), std::vector<bool>(3, false));
    EXPECT_EQ(LayoutsActive(), std::vector<bool>(2, false));
    EXPECT_TRUE(CameraActive());
    EXPECT_FLOAT_EQ(CinematicMode(), 1.0f);
    EXPECT_LT(At("StepShaderGlobalFloat CinematicMode 1"), At("StepUILoadingHide 2"));
    EXPECT_LT(At("StepUILoadingHide 2"), At("StepGameContext"));
    EXPECT_LT(At("StepGameContext"), At("StepUIStoryMainShow"));
    EXPECT_LT(At("StepUIStoryMainShow"), static_cast<std::ptrdiff_t>(seen.size()));
    EXPECT_EQ(SaveWrites(), 0) << "the chain's start makes no autosave";
}

// The arena as the chain shows it, through its cinematic camera with the first event's dialog
// over it, photographed into a 1280x720 "pack-chain-headless.png" in the folder
// CINDRAL_SCREENSHOT_DIR names, else in the test's own.
TEST_F(PackChainTest, TheArenaIsPhotographedThroughItsCinematicCamera)
{
    namespace fs = std::filesystem;
    Engine::Screen::SetResolution(1280, 720, false);
    Engine::Screen::Resized(1280, 720);
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    // The mission scene's light, as the game's exploration scene has it.
    Engine::GameObject* light = missionScene->CreateGameObject("Light");
    light->GetTransform().SetLocalEulerAngles(glm::vec3(55.0f, -30.0f, 0.0f));
    light->AddComponent<Engine::Light>()->intensity = 0.9f;
    Begin();
    // While the mission's map dialog tells its lines over the arena (the loading screen's fade
    // over): the event's screen, next, covers the world.
    ASSERT_TRUE(Until([] { return Cindral::Dungeon::UI::StoryManager::isDisplayed; }, 600, false)) << log.Text();
    Until([] { return false; }, 90, false);
    const auto& views = app->Render().LastFrame().views;
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(std::any_of(views.begin(), views.end(), [](const auto& view) {
        return view.cameraPath.find("CinematicCamera") != std::string::npos;
    })) << "the arena is drawn through its own camera";
    const fs::path file = into / "pack-chain-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "pack-chain-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    Engine::Screen::Reset();
}

// What is tested: the chain's choices decide the battle's layout and start position.
// Actions: play the three events with the row's choices.
// Expected: every event ended in order; then the battle in the arena with the layout and the
//   start position last chosen: both layouts shown before the choice, only the chosen one kept,
//   only the spawn areas of that start position left; the cinematic camera off and
//   "CinematicMode" 0; the game context reset before the loading screen's 1 s.
struct ChoiceRow {
    const char* name;
    std::size_t breach;  // 0: the gallery (start position 2), 1: hold
    std::size_t wards;   // 0: break them (layout 2), 1: leave them
    std::size_t gate;    // 0: the east stair (start position 3), 1: advance
    RoomTemplateData::TEMPLATE layout;
    START_POSITION start;
};

class PackChainChoiceTest : public PackChainTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(PackChainChoiceTest, TheBattleTakesTheLayoutAndStartPositionLastChosen)
{
    const ChoiceRow& row = GetParam();
    Begin();
    Play(kChain[0], row.breach);
    EXPECT_EQ(Ended(), (std::vector<bool>{true, false, false}));
    Play(kChain[1], row.wards);
    EXPECT_EQ(Ended(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(LayoutsActive(), std::vector<bool>(2, false)) << "hidden all through the chain";
    Play(kChain[2], row.gate);
    ASSERT_TRUE(Until(BattleLaunched)) << log.Text();
    EXPECT_EQ(Ended(), std::vector<bool>(3, true));
    ASSERT_NE(Arena(), nullptr);
    EXPECT_EQ(BattleManager::room, Arena());
    ASSERT_NE(Arena()->roomTemplate, nullptr);
    EXPECT_EQ(Arena()->roomTemplate->data.roomTemplate, row.layout);
    EXPECT_TRUE(Arena()->roomTemplate->GetGameObject()->ActiveSelf());
    const auto areas = Arena()->GetGameObject()->GetComponentsInChildren<Cindral::Dungeon::Entities::AreaSpawnDataMb>(true);
    ASSERT_FALSE(areas.empty());
    for (const auto* area : areas) EXPECT_EQ(static_cast<int>(area->startPosition), static_cast<int>(row.start));
    EXPECT_FALSE(CameraActive());
    EXPECT_FLOAT_EQ(CinematicMode(), 0.0f);
    EXPECT_LT(At("StepGameContextReset"), At("StepUILoadingShow 1"));
    EXPECT_LT(At("StepUILoadingShow 1"), At("StepShaderGlobalFloat CinematicMode 0"));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PackChainChoiceTest,
    ::testing::Values(ChoiceRow{"NoneTaken", 1, 1, 1, RoomTemplateData::TEMPLATE::TEMPLATE_1, START_POSITION::START_POSITION_1},
                      ChoiceRow{"GalleryOnly", 0, 1, 1, RoomTemplateData::TEMPLATE::TEMPLATE_1, START_POSITION::START_POSITION_2},
                      ChoiceRow{"AllTakenTheStairLast", 0, 0, 0, RoomTemplateData::TEMPLATE::TEMPLATE_2,
                                START_POSITION::START_POSITION_3}),
    [](const auto& info) { return std::string(info.param.name); });

// What is tested: every shipped pack mission with a chain plays its own chain, then its battle.
// Actions: start the mission; answer each of its events in turn with the row's choice.
// Expected: the chain is the mission's objective's events in order and each waits for the player
//   in that order; once all have ended the battle starts in the arena with the layout and start
//   position those choices gave, "CinematicMode" 0.
struct MissionRow {
    const char* mission;
    Strings chain;
    std::vector<std::size_t> choices;
    RoomTemplateData::TEMPLATE layout;
    START_POSITION start;
};

class PackChainMissionTest : public PackChainTest, public ::testing::WithParamInterface<MissionRow> {};

TEST_P(PackChainMissionTest, TheMissionPlaysItsOwnChainThenItsOneBattle)
{
    const MissionRow& row = GetParam();
    ASSERT_EQ(row.chain.size(), row.choices.size());
    Begin(row.mission);
    ASSERT_TRUE(Until([] { return !Waiting().empty(); })) << log.Text();
    EXPECT_EQ(ChainNames(), row.chain);
    for (std::size_t i = 0; i < row.chain.size(); ++i) {
        SCOPED_TRACE(row.chain[i]);
        EXPECT_FALSE(BattleLaunched());
        Play(row.chain[i], row.choices[i]);
    }
    ASSERT_TRUE(Until(BattleLaunched)) << log.Text();
    EXPECT_EQ(Ended(), std::vector<bool>(row.chain.size(), true));
    ASSERT_NE(Arena(), nullptr);
    EXPECT_EQ(BattleManager::room, Arena());
    ASSERT_NE(Arena()->roomTemplate, nullptr);
    EXPECT_EQ(Arena()->roomTemplate->data.roomTemplate, row.layout);
    for (const auto* area : Arena()->GetGameObject()->GetComponentsInChildren<Cindral::Dungeon::Entities::AreaSpawnDataMb>(true)) {
        EXPECT_EQ(static_cast<int>(area->startPosition), static_cast<int>(row.start));
    }
    EXPECT_FLOAT_EQ(CinematicMode(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedMissions, PackChainMissionTest,
    ::testing::Values(MissionRow{"Mission_Schismar_X2", {"DungeonEvent_SchismarX2_Nave", "DungeonEvent_SchismarX2_Choir"}, {0, 0},
                                 RoomTemplateData::TEMPLATE::TEMPLATE_2, START_POSITION::START_POSITION_2},
                      MissionRow{"Mission_Schismar_X3", {"DungeonEvent_SchismarX3_Glass", "DungeonEvent_SchismarX3_Vault"}, {1, 0},
                                 RoomTemplateData::TEMPLATE::TEMPLATE_1, START_POSITION::START_POSITION_3},
                      MissionRow{"Mission_Schismar_X4",
                                 {"DungeonEvent_SchismarX4_Road", "DungeonEvent_SchismarX4_Lip", "DungeonEvent_SchismarX4_FarSide"},
                                 {0, 0, 1},
                                 RoomTemplateData::TEMPLATE::TEMPLATE_2,
                                 START_POSITION::START_POSITION_2}),
    [](const auto& info) { return std::string(info.param.mission); });

// What is tested: the order in which the hub offers the pack's missions.
// Actions: in a campaign with the second campaign on, give the pack's missions a result one after
//   another, won and lost in turn.
// Expected: at first only the first is on offer; each result opens the next one alone (a lost
//   mission opens it too) and takes its own off the offer; the last mission comes fifth.
TEST_F(PackChainTest, ThePacksMissionsAreOfferedOneAfterAnother)
{
    using Cindral::Hub::MissionData;
    Hub().Settings().SchismarDlc(true);
    std::vector<std::shared_ptr<Cindral::Hub::Mission>> pack;
    for (const char* name : {"Mission_Schismar_X1", "Mission_Schismar_X2", "Mission_Schismar_X3", "Mission_Schismar_X4",
                             "Mission_Schismar_X5"}) {
        pack.push_back(Named<Cindral::Hub::Mission>(name));
        ASSERT_NE(pack.back(), nullptr);
    }
    EXPECT_TRUE(pack.back()->isLastDlcSchismarMission);
    auto& story = *Hub().story;
    for (std::size_t done = 0; done <= pack.size(); ++done) {
        SCOPED_TRACE(done);
        std::vector<bool> offered;
        for (const auto& mission : pack) offered.push_back(story.IsMissionAvailable(mission));
        std::vector<bool> expected(pack.size(), false);
        if (done < pack.size()) expected[done] = true;
        EXPECT_EQ(offered, expected);
        if (done == pack.size()) break;
        story.missionsDone.push_back(std::make_shared<MissionData>(
            pack[done], done % 2 == 0 ? MissionData::MISSION_STATE::SUCCESS : MissionData::MISSION_STATE::FAILED));
    }
}

// What is tested: the chain's next step, by the ended flags of its events.
// Actions: with the chain launched, end events as the row says and run the next step.
// Expected: the first event not ended, in the objective's order, waits for the player; with
//   all ended, the battle starts in the arena.
TEST_F(PackChainTest, TheNextStepTriggersTheFirstEventNotEndedOrStartsTheBattle)
{
    const struct {
        std::vector<bool> ended;
        std::string next;  // empty: the battle
    } rows[] = {
        {{false, false, false}, kChain[0]}, {{true, false, false}, kChain[1]}, {{false, true, false}, kChain[0]},
        {{true, false, true}, kChain[1]},   {{true, true, false}, kChain[2]},  {{true, true, true}, ""},
    };
    Begin();
    ASSERT_TRUE(Until([] { return !Waiting().empty(); })) << log.Text();
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.ended));
        for (std::size_t i = 0; i < row.ended.size(); ++i) {
            Side().dlcSchismarEvents[i]->SetIsEnded(row.ended[i]);
            Side().dlcSchismarEvents[i]->SetIsStarted(false);
        }
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskDlcSchismarTriggerNextEvent>()));
        if (!row.next.empty()) {
            ASSERT_TRUE(Until([&] { return Waiting() == row.next; })) << "waiting: " << Waiting();
            continue;
        }
        ASSERT_TRUE(Until(BattleLaunched)) << log.Text();
        EXPECT_EQ(BattleManager::room, Arena());
    }
}

// What is tested: a pack mission whose objective lists no event.
// Actions: start the pack's second mission with its objective's list of events emptied.
// Expected: no event dialog; the battle starts in its room.
TEST_F(PackChainTest, AnEmptyChainGoesStraightToTheBattle)
{
    const auto mission = Named<Cindral::Hub::Mission>("Mission_Schismar_X2");
    ASSERT_TRUE(mission && mission->primaryObjective && mission->primaryObjective->completeSpecificsEvents);
    auto& events = mission->primaryObjective->completeSpecificsEvents->dungeonEvents;
    const auto shipped = events;
    events.clear();
    struct Restore {
        std::vector<std::shared_ptr<Cindral::Dungeon::Exploration::DungeonEvent>>& events;
        std::vector<std::shared_ptr<Cindral::Dungeon::Exploration::DungeonEvent>> shipped;
        ~Restore() { events = shipped; }
    } restore{events, shipped};
    Begin("Mission_Schismar_X2");
    bool dialog = false;
    ASSERT_TRUE(Until([&] {
        dialog = dialog || !Waiting().empty();
        return BattleLaunched();
    })) << log.Text();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(Side().dlcSchismarEvents.empty());
    EXPECT_EQ(BattleManager::room, Arena());
}

// What is tested: a pack mission whose room cannot be played in.
// Actions: start the first mission with its room data naming the row's scene.
// Expected: one error naming the mission and the scene and what is wrong; nothing of it left
//   loaded, no event, no battle; the squad sent back to the hub with nothing of the run recorded
//   and nothing saved.
struct BrokenRoomRow {
    const char* name;
    const char* scene;
    const char* problem;
};

class PackChainBrokenRoomTest : public PackChainTest, public ::testing::WithParamInterface<BrokenRoomRow> {};

TEST_P(PackChainBrokenRoomTest, ARoomThatCannotBePlayedInSendsTheSquadBackUnrecorded)
{
    const BrokenRoomRow& row = GetParam();
    const auto mission = Deploy("Mission_Schismar_X1", 1, 0)->mission;
    const auto shipped = mission->dlcSchismarRoomData;
    auto broken = std::make_shared<Cindral::Dungeon::Exploration::RoomData>();
    broken->name = row.scene;
    mission->dlcSchismarRoomData = broken;
    const auto stateBefore = Hub().currentDeployment->missionState;
    StartTask();
    const bool back = Until([this] { return At("StepUILoadingGoToStarhold") < static_cast<std::ptrdiff_t>(seen.size()); });
    mission->dlcSchismarRoomData = shipped;
    ASSERT_TRUE(back) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"TaskDlcSchismarLaunchMission", "Mission_Schismar_X1", row.scene, row.problem}), 1)
        << log.Text();
    EXPECT_FALSE(app->Scenes().IsLoaded(row.scene));
    EXPECT_EQ(BattleManager::room, nullptr);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_FALSE(BattleLaunched());
    EXPECT_EQ(Hub().currentDeployment->missionState, stateBefore);
    EXPECT_EQ(SaveWrites(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, PackChainBrokenRoomTest,
                         ::testing::Values(BrokenRoomRow{"MissingScene", "Schismar_Arena_09", "could not be loaded"},
                                           BrokenRoomRow{"LeavesTheFolder", "../scenes/Schismar_Arena_01", "could not be loaded"},
                                           BrokenRoomRow{"NoRoomAtTheRoot", "FadeScenery", "no root object with a Room"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is tested: a chain saved and reloaded between two events.
// Actions: take the gallery at the breach and break the wards; save with the gate's dialog
//   waiting; forget the mission; load the slot and restore the mission.
// Expected: the arena open again behind its cinematic camera, its layouts hidden; the chain's
//   ended flags (the first two) and the chosen layout and start position as saved; the gate,
//   not the breach, waiting for the player; no map dialog again.
TEST_F(PackChainTest, ASavedChainResumesAtItsFirstEventNotEnded)
{
    // The save names these by their place in the save database.
    RegisterAllOf<Cindral::Hub::Mission>();
    RegisterAllOf<Cindral::Dungeon::Exploration::DungeonEvent>();
    RegisterAllOf<Cindral::Dungeon::Entities::Player>();
    RegisterAllOf<Cindral::Dungeon::Entities::ForgewrightDataBase>();
    RegisterAllOf<Cindral::Dungeon::Data::Equipment>();
    RegisterAllOf<Cindral::Dungeon::Data::Skill>();
    RegisterAllOf<Cindral::Hub::Canticle>();
    Begin();
    Play(kChain[0], 0);
    Play(kChain[1], 0);
    ASSERT_TRUE(Until([] { return Waiting() == kChain[2]; }));
    Cindral::Saves::SaveResult result;
    Cindral::Saves::TaskSaveGame::Save(Cindral::Saves::SaveState::Data::TYPE::NORMAL, std::nullopt, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    const int slot = campaign->data.index;

    // Leaving the mission: its routines, the arena and what the mission made go.
    BlackboxManager::ClearBlackboxRoutine();
    app->Scenes().UnloadSceneAsync(kArena);
    for (Engine::GameObject* root : missionScene->GetRootGameObjects()) Engine::GameObject::DestroyImmediate(root);
    DungeonManager::Clean();
    BattleManager::room = nullptr;
    Cindral::Config::Search::Clear();
    Engine::ShaderGlobals::SetGlobalFloat("CinematicMode", 0.0f);
    for (int frame = 0; frame < 5; ++frame) app->Tick();
    ASSERT_EQ(Arena(), nullptr);

    Cindral::Saves::SaveManager::Load(slot, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    campaign = Cindral::Saves::SaveManager::Get(slot);
    DungeonManager::mapContainer = missionScene->CreateGameObject("Map");
    DungeonManager::go = missionScene->CreateGameObject("Dungeon");
    DungeonManager::isLoadingSave = true;
    seen.clear();
    StartTask();
    ASSERT_TRUE(Until([] { return !Waiting().empty(); })) << log.Text();
    EXPECT_EQ(Waiting(), kChain[2]);
    EXPECT_EQ(ChainNames(), kChain);
    EXPECT_EQ(Ended(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Side().dlcSchismarTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_2);
    EXPECT_EQ(Side().dlcSchismarStartPosition, START_POSITION::START_POSITION_2);
    ASSERT_NE(Arena(), nullptr);
    EXPECT_EQ(BattleManager::room, Arena());
    EXPECT_EQ(LayoutsActive(), std::vector<bool>(2, false));
    EXPECT_TRUE(CameraActive());
    EXPECT_FLOAT_EQ(CinematicMode(), 1.0f);
    EXPECT_EQ(At("StepUIStoryMainShow"), static_cast<std::ptrdiff_t>(seen.size())) << "the map dialog was seen";

    // And the chain goes on from there to its battle.
    Play(kChain[2], 1);
    ASSERT_TRUE(Until(BattleLaunched)) << log.Text();
    EXPECT_EQ(Arena()->roomTemplate->data.roomTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_2);
}

} // namespace
} // namespace StartUpTests
