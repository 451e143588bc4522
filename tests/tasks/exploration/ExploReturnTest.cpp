#include "tasks/exploration/DungeonEventTaskFixture.h"

#include "blackbox/StandInCalls.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputManager.h"
#include "hub/MissionData.h"
#include "platform/core/Log.h"
#include "platform/render/Bounds.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/TaskSaveGame.h"
#include "support/HubReturns.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/TaskExploDefeat.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/exploration/TaskExploStartFromBattle.h"
#include "tasks/exploration/TaskExploVictory.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUIDungeonEventEndDialogShow.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputInterpreterUIExploEvent.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Exploration::BattleData;
using Cindral::Dungeon::Exploration::Tasks::TaskExploDefeat;
using Cindral::Dungeon::Exploration::Tasks::TaskExploIdle;
using Cindral::Dungeon::Exploration::Tasks::TaskExploStartFromBattle;
using Cindral::Dungeon::Exploration::Tasks::TaskExploVictory;
using Texts = std::vector<std::string>;

// The way back from a battle and the mission victory over the mission's input road: the shipped
// input configuration and game contexts, a fresh campaign, the shipped first mission.
class ExploReturnTest : public DungeonEventTaskFixture {
protected:
    ExploReturnTest()
    {
        InputManager::Initialize(manager, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                 std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
        contexts = gameContent.Named<GameContextSystem>("GameContextSystem");
        contexts->SetupInstance();
        GameContextSystem::Load();
        // The manager's own start would open the exploration over the task under test.
        BlackboxTests::ManagerFixture::Tick();
        manager->StopAllRoutines();
        DungeonManager::canticlesUsed.reset();
        TaskExploVictory::OnMissionVictory.Clear();
        TaskExploDefeat::OnMissionDefeat.Clear();
    }
    ~ExploReturnTest() override
    {
        TaskExploVictory::OnMissionVictory.Clear();
        TaskExploDefeat::OnMissionDefeat.Clear();
        DungeonManager::canticlesUsed.reset();
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        InputManager::Destroy();
        GameContextSystem::SetInstance(nullptr);
    }

    // Runs the task to its end; when `click` is set the player presses continue once the
    // success panel's dialog has been queued.
    bool RunClicking(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, bool click, int frames = 300)
    {
        steps.clear();
        endDialogs.clear();
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            steps.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            if (const auto* end = dynamic_cast<const Cindral::Dungeon::Timelines::StepUIDungeonEventEndDialogShow*>(step.get())) {
                endDialogs.push_back(std::string(end->IsSuccess() ? "success " : "fail ") + end->GetMessage());
            }
        });
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        bool clicked = false;
        for (int frame = 0; frame < frames && !*done; ++frame) {
            recorder.Tick(*app);
            const bool panel = std::find(steps.begin(), steps.end(), "StepUIDungeonEventEndDialogShow") != steps.end();
            if (click && panel && !clicked && frame > 2 + waitedFrames) {
                Cindral::Dungeon::UI::InputEvents::OnDialogEventEndActionTriggered.Dispatch();
                clicked = true;
            }
            if (panel && !clicked) ++framesOnPanel;
        }
        for (int frame = 0; frame < 600 && !TimelineEmpty(); ++frame) recorder.Tick(*app);
        return *done;
    }

    // The dates of the autosave slots as the save folder holds them; a new autosave changes one.
    static std::vector<Brasswick::Engine::DateTime> AutosaveDates()
    {
        Cindral::Saves::SaveManager::CanAutoSave();  // reads the folder when not read yet
        std::vector<Brasswick::Engine::DateTime> dates;
        for (const auto& state : Cindral::Saves::SaveManager::AutoSaveStates()) {
            dates.push_back(state ? state->data.dateUpdated : Brasswick::Engine::DateTime::MinValue());
        }
        return dates;
    }

    static std::shared_ptr<BattleData> Battle(BattleManager::STATE state)
    {
        auto data = std::make_shared<BattleData>();
        data->state = state;
        return data;
    }

    // A map without events: the mission's objective has nothing left open.
    void OpenlessMap()
    {
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(10.0f, 10.0f, 0.0f));
        DungeonManager::map = std::make_unique<Cindral::Dungeon::Exploration::Map>(nullptr, bounds, scene);
    }

    int Count(const std::string& step) const { return static_cast<int>(std::count(steps.begin(), steps.end(), step)); }

    // The exploration is at rest: its idle is the running main task.
    static bool Resting()
    {
        return std::dynamic_pointer_cast<TaskExploIdle>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()) != nullptr;
    }

    std::shared_ptr<GameContextSystem> contexts;
    int waitedFrames = 10;
    int framesOnPanel = 0;
    // The end dialogs the last run queued: "success|fail <message>".
    Texts endDialogs;
};

// What is tested: the three ways back from a battle.
// Actions: come back from a lost battle, from a won one completing the mission, from a won one
// that does not.
// Expected: the mission's ambience started first each time, with the exploration shown; a defeat
// runs the mission defeat only and writes nothing; a mission completed goes to the victory (and
// on to the hub) with no autosave or rest; otherwise one autosave, the event refresh (which
// finds no map) and the exploration at rest.
TEST_F(ExploReturnTest, TheBattleOutcomeChoosesDefeatVictoryOrTheWayBackToRest)
{
    mission->missionSuccessHide = true;
    mission->missionFailHide = true;
    auto* sounds = scene->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
    // Each end is told with whether the mission's ambience had started by then.
    std::vector<bool> defeats;
    std::vector<bool> victories;
    TaskExploDefeat::OnMissionDefeat.Add(
        [&defeats, sounds](std::shared_ptr<Cindral::Hub::Mission>, int) { defeats.push_back(sounds->currentAmbiance != nullptr); });
    TaskExploVictory::OnMissionVictory.Add(
        [&victories, sounds](std::shared_ptr<Cindral::Hub::Mission>, int) { victories.push_back(sounds->currentAmbiance != nullptr); });
    const struct {
        const char* name;
        BattleManager::STATE state;
        bool objectiveDone;
        std::size_t defeats;
        std::size_t victories;
        bool rests;
        bool autosave;
        int hubReturns;
    } rows[] = {
        {"lost", BattleManager::STATE::DEFEAT, true, 1, 0, false, false, 1},
        {"mission won", BattleManager::STATE::VICTORY, true, 0, 1, false, false, 1},
        {"battle won", BattleManager::STATE::VICTORY, false, 0, 0, true, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        defeats.clear();
        victories.clear();
        log.entries.clear();
        sounds->currentAmbiance = nullptr;
        // The mission's objective is reached once none of its events is left open on the map.
        DungeonManager::map.reset();
        if (row.objectiveDone) OpenlessMap();
        // Autosaves are spaced out: the last one is made old enough for the next.
        Cindral::Saves::SaveManager::RefreshSaveStates();
        for (const auto& state : Cindral::Saves::SaveManager::AutoSaveStates()) {
            if (state) state->data.dateUpdated = Brasswick::Engine::DateTime::MinValue();
        }
        const auto before = AutosaveDates();
        HubReturns::Audio(*app).Clear();
        ASSERT_TRUE(RunClicking(std::make_shared<TaskExploStartFromBattle>(Battle(row.state)), false));
        EXPECT_EQ(sounds->currentAmbiance, &sounds->ambdeBase) << "the mission's tileset ambience";
        EXPECT_EQ(defeats, std::vector<bool>(row.defeats, true)) << "the ambience comes first";
        EXPECT_EQ(victories, std::vector<bool>(row.victories, true)) << "the ambience comes first";
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"[TaskMapEventRefresh] no map"}), row.rests ? 1 : 0)
            << "the event refresh runs only on the way to rest";
        EXPECT_EQ(Resting(), row.rests);
        EXPECT_EQ(HubReturns::Count(*app), row.hubReturns) << "the mission ends with the way to the hub";
        EXPECT_EQ(AutosaveDates() != before, row.autosave);
        EXPECT_EQ(Count("StepExplorationShow"), 1) << "the exploration is back first";
    }
}

// A developer test's way back never writes the campaign.
TEST_F(ExploReturnTest, ADeveloperTestMakesNoAutosave)
{
    DungeonManager::testMod = DungeonManager::TEST_MOD::DUNGEON;
    DungeonManager::map.reset();
    Cindral::Saves::SaveManager::RefreshSaveStates();
    for (const auto& state : Cindral::Saves::SaveManager::AutoSaveStates()) {
        if (state) state->data.dateUpdated = Brasswick::Engine::DateTime::MinValue();
    }
    const auto before = AutosaveDates();
    ASSERT_TRUE(RunClicking(std::make_shared<TaskExploStartFromBattle>(Battle(BattleManager::STATE::VICTORY)), false));
    EXPECT_EQ(AutosaveDates(), before);
    EXPECT_TRUE(Resting()) << "the way back still ends at rest";
}

// What is tested: the success panel holds the victory until the player presses continue.
// Actions: win the mission with its panel shown, pressing continue some frames after it shows.
// Expected: the panel's show, dialog (success, the translated text) and hide in order around
// the wait; nothing of the return happens before continue; then the hub as a success.
TEST_F(ExploReturnTest, TheSuccessPanelWaitsForContinue)
{
    waitedFrames = 20;
    StandInCalls::Clear();
    ASSERT_TRUE(RunClicking(std::make_shared<TaskExploVictory>(), true));
    EXPECT_GE(framesOnPanel, 20) << "the victory waited on the panel";
    EXPECT_EQ(endDialogs, Texts{"success The spire's embers are ours."});
    const auto at = [this](const char* name) { return std::find(steps.begin(), steps.end(), name) - steps.begin(); };
    EXPECT_LT(at("StepUIDungeonEventEndShow"), at("StepUIDungeonEventEndDialogShow"));
    EXPECT_LT(at("StepUIDungeonEventEndDialogShow"), at("StepUIDungeonEventEndHide"));
    EXPECT_EQ(Count("StepUILoadingGoToStarhold"), 1) << "then the hub";
    auto* screen = InputManager::Get<Cindral::Dungeon::UI::InputContextExploEvent, Cindral::Dungeon::UI::InputInterpreterUIExploEvent>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->OnDialogEventEndActionTriggered.Count(), 0u) << "the victory no longer listens";
}

// What is tested: which achievements a victory unlocks, and the statistics' event.
// Actions: win with and without missions done, canticles used, in the tutorial, in a developer test.
// Expected: ACH_BASE_1 only with no mission done yet, ACH_BASE_10 only with no canticle used,
// both at once possible, never in the tutorial or a developer test; the event always told the
// mission and the canticle count.
TEST_F(ExploReturnTest, AchievementsFollowTheCampaignAndTheCanticlesUsed)
{
    mission->missionSuccessHide = true;
    const struct {
        const char* name;
        bool missionDone;
        int canticles;
        bool tutorial;
        DungeonManager::TEST_MOD testMod;
        int unlocks;
    } rows[] = {
        {"first, no canticle", false, 0, false, DungeonManager::TEST_MOD::NONE, 2},
        {"first, canticles", false, 2, false, DungeonManager::TEST_MOD::NONE, 1},
        {"later, no canticle", true, 0, false, DungeonManager::TEST_MOD::NONE, 1},
        {"later, canticles", true, 1, false, DungeonManager::TEST_MOD::NONE, 0},
        {"tutorial", false, 0, true, DungeonManager::TEST_MOD::NONE, 0},
        {"developer test", false, 0, false, DungeonManager::TEST_MOD::ROOM, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        mission->isTutorial = row.tutorial;
        DungeonManager::testMod = row.testMod;
        auto& done = const_cast<std::vector<Cindral::Saves::SaveDataStarholdStory::MissionDataPtr>&>(
            campaign->dataStarhold->story->GetMissionsDone());
        done.clear();
        if (row.missionDone) done.push_back(std::make_shared<Cindral::Hub::MissionData>());
        DungeonManager::canticlesUsed = DungeonManager::CanticleList(static_cast<std::size_t>(row.canticles));
        std::vector<std::pair<std::shared_ptr<Cindral::Hub::Mission>, int>> told;
        TaskExploVictory::OnMissionVictory.Clear();
        TaskExploVictory::OnMissionVictory.Add([&told](std::shared_ptr<Cindral::Hub::Mission> won, int count) {
            told.emplace_back(std::move(won), count);
        });
        ASSERT_TRUE(RunClicking(std::make_shared<TaskExploVictory>(), false));
        EXPECT_EQ(Count("StepUnlockAchievement"), row.unlocks);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].first, mission);
        EXPECT_EQ(told[0].second, row.canticles);
        EXPECT_EQ(Count("StepUIDungeonEventEndShow"), 0) << "the mission hides its panel";
        EXPECT_EQ(Count("StepUIDungeonEventEndHide"), 1);
    }
}

// The final story mission leads to the campaign ending instead of the hub.
TEST_F(ExploReturnTest, TheFinalMissionGoesToTheEnding)
{
    mission->missionSuccessHide = true;
    Cindral::Dungeon::Entities::StoryLibrary::Instance()->lordVelkhorMission = mission;
    StandInCalls::Clear();
    HubReturns::Audio(*app).Clear();
    // The ending starts as a clean task: it stops the victory, whose end is never reached.
    RunClicking(std::make_shared<TaskExploVictory>(), false);
    const auto endings = std::count_if(steps.begin(), steps.end(), [](const std::string& step) {
        return step.rfind("StepUILoadingGoToEndingVictory", 0) == 0;
    });
    EXPECT_EQ(endings, 1) << "the loading screen goes to one victory ending";
    EXPECT_EQ(HubReturns::Count(*app), 0) << "never the hub";
}

} // namespace
