#include "tasks/exploration/DungeonEventTaskFixture.h"
#include "support/StoryReader.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Platform/Platform.h"
#include "framework/Platform/PlatformAchievement.h"
#include "framework/Platform/UnknownPlatform.h"
#include "framework/Platform/UnknownPlatformConfig.h"
#include "framework/input/InputManager.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "platform/render/Bounds.h"
#include "saves/SaveDataStarholdSettings.h"
#include "support/HubReturns.h"
#include "tasks/exploration/TaskExploDefeat.h"
#include "tasks/exploration/TaskExploEndingDefeat.h"
#include "tasks/exploration/TaskExploEndingVictory.h"
#include "timelines/StepUIDungeonEventEndDialogShow.h"
#include "ui/StoryManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextExploEvent.h"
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
using Cindral::Dungeon::Exploration::Map;
using Cindral::Dungeon::Exploration::Tasks::TaskExploDefeat;
using Cindral::Dungeon::Exploration::Tasks::TaskExploEndingDefeat;
using Cindral::Dungeon::Exploration::Tasks::TaskExploEndingVictory;
using Cindral::Saves::SaveDataStarholdSettings;
using Texts = std::vector<std::string>;
using MISSION_STATE = Cindral::Hub::MissionData::MISSION_STATE;
namespace UI = Cindral::Dungeon::UI;

// The platform service, keeping the campaign ends and the achievements it is told of.
class EndSpy : public Brasswick::Platform::UnknownPlatform {
public:
    void AnalyticsGameOver(const std::string& name) override { told.push_back(name); }
    void UnlockAchievement(const Brasswick::Platform::PlatformAchievement& achievement) override
    {
        told.push_back(achievement.steamId);
    }
    Texts told;
};

// The mission's end over the mission's input road (the shipped input configuration and
// contexts), a campaign, the platform spy and the story library of the shipped content.
class MissionEndTest : public DungeonEventTaskFixture {
protected:
    MissionEndTest()
    {
        InputManager::Initialize(manager, std::make_shared<UI::InputConfigCindral>(), std::make_shared<UI::InputProviderComputer>());
        contexts = gameContent.Named<GameContextSystem>("GameContextSystem");
        contexts->SetupInstance();
        GameContextSystem::Load();
        BlackboxTests::ManagerFixture::Tick();
        manager->StopAllRoutines();
        Brasswick::Platform::Platform::Initialize(spy, std::make_shared<Brasswick::Platform::UnknownPlatformConfig>());
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
    }
    ~MissionEndTest() override
    {
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        DungeonManager::canticlesUsed.reset();
        TaskExploDefeat::OnMissionDefeat.Clear();
        UI::StoryManager::isDisplayed = false;
        Brasswick::Platform::Platform::ResetForTests();
        InputManager::Destroy();
        GameContextSystem::SetInstance(nullptr);
    }

    Cindral::Dungeon::Entities::StoryLibrary& Library() { return *Cindral::Dungeon::Entities::StoryLibrary::Instance(); }
    SaveDataStarholdSettings& Settings() { return *campaign->dataStarhold->settings; }
    void Done(const std::shared_ptr<Cindral::Hub::Mission>& done)
    {
        campaign->dataStarhold->story->AddMissionDone(nullptr, done, MISSION_STATE::SUCCESS);
    }
    std::shared_ptr<Cindral::Hub::Mission> Other(const char* name) { return gameContent.Named<Cindral::Hub::Mission>(name); }

    std::shared_ptr<GameContextSystem> contexts;
    std::shared_ptr<EndSpy> spy = std::make_shared<EndSpy>();
};

// What is tested: the end check answers from the mission's primary objective.
// Actions: check without a mission, with the objective's events not on any map, and with a
// map where none of them is left open; with and without a continuation.
// Expected: false, false, true; the continuation gets the answer and its routine runs.
TEST_F(MissionEndTest, TheEndCheckTellsWhetherThePrimaryObjectiveSucceeded)
{
    using Cindral::Dungeon::Exploration::Tasks::TaskExploCheckEnd;
    const struct {
        bool mission;
        bool map;
        bool won;
    } rows[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mission ? "mission" : "no mission") + (row.map ? " map" : ""));
        DungeonManager::mission = row.mission ? mission : nullptr;
        DungeonManager::map.reset();
        if (row.map) {
            Brasswick::Engine::Bounds bounds;
            bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(10.0f, 10.0f, 0.0f));
            DungeonManager::map = std::make_unique<Map>(nullptr, bounds, scene);
        }
        EXPECT_EQ(TaskExploCheckEnd::CheckVictory(), row.won);
        std::vector<bool> told;
        bool ran = false;
        ASSERT_TRUE(RunRecorded(std::make_shared<TaskExploCheckEnd>([&](bool won) -> Brasswick::Engine::Routine {
            told.push_back(won);
            ran = true;
            co_return;
        })));
        EXPECT_EQ(told, std::vector<bool>{row.won});
        EXPECT_TRUE(ran);
        EXPECT_TRUE(RunRecorded(std::make_shared<TaskExploCheckEnd>(nullptr))) << "no continuation: it ends at once";
    }
}

// What is tested: the defeat sequence, panel shown or hidden, with and without a fail dialog,
// in an ordinary mission and in the campaign's final one.
// Actions: lose with two canticles used; continue on the panel through the input bus.
// Expected: the panel's steps with the translated fail text, the task waiting for continue
// only when the panel shows; the story dialog when there is one; the defeat raised once with
// the mission and 2; then the hub (FAILED, recorded) or, for the final mission, the defeat
// ending on a clean stack with no hub return.
TEST_F(MissionEndTest, DefeatShowsThePanelWaitsForContinueAndGoesToTheHubOrTheDefeatEnding)
{
    const struct {
        const char* name;
        bool hide;
        bool dialog;
        bool final;
    } rows[] = {{"panel", false, false, false}, {"hidden with dialog", true, true, false}, {"final", false, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        HubReturns::Audio(*app).Clear();
        mission->missionFailHide = row.hide;
        mission->failDialog = row.dialog ? Texts{"Missions/Mission_Sethnar_01_Fail"} : Texts{};
        Library().lordVelkhorMission = row.final ? mission : nullptr;
        DungeonManager::mission = mission;
        DungeonManager::canticlesUsed = DungeonManager::CanticleList{nullptr, nullptr};
        campaign->dataStarhold->currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
        Texts raised;
        TaskExploDefeat::OnMissionDefeat.Clear();
        TaskExploDefeat::OnMissionDefeat.Add([&](std::shared_ptr<Cindral::Hub::Mission> lost, int used) {
            raised.push_back((lost ? lost->name : "none") + " " + std::to_string(used));
        });

        auto defeat = std::make_shared<TaskExploDefeat>();
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(defeat, done));
        steps.clear();
        // The end dialogs queued: "success|fail <message>".
        Texts dialogs;
        TimelineRecorder recorder([this, &dialogs](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            steps.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            if (const auto* end = dynamic_cast<const Cindral::Dungeon::Timelines::StepUIDungeonEventEndDialogShow*>(step.get())) {
                dialogs.push_back(std::string(end->IsSuccess() ? "success " : "fail ") + end->GetMessage());
            }
        });
        for (int frame = 0; frame < 30; ++frame) recorder.Tick(*app);
        if (!row.hide) {
            EXPECT_FALSE(*done) << "the panel waits for the player";
            EXPECT_TRUE(raised.empty());
            UI::InputEvents::OnDialogEventEndActionTriggered.Dispatch();
        }
        // The final mission's ending replaces the whole routine stack, the defeat's runner with it.
        const auto over = [&] { return row.final ? !spy->told.empty() : *done; };
        for (int frame = 0; frame < 600 && !(over() && TimelineEmpty()); ++frame) {
            StoryReader::Skip();
            recorder.Tick(*app);
        }
        ASSERT_TRUE(over());
        if (row.final) EXPECT_NE(std::dynamic_pointer_cast<TaskExploEndingDefeat>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()), nullptr);

        Texts panel = {"StepInputContext", "StepUIDungeonEventEndShow", "StepUIDungeonEventEndDialogShow"};
        Texts expected = row.hide ? Texts{} : panel;
        for (const char* step : {"StepUIDungeonEventEndHide", "StepInputContext", "StepGameContextReset"}) expected.push_back(step);
        if (row.dialog) expected.push_back("StepUIStoryMainShow");
        Texts seen;
        for (const std::string& step : steps) {
            if (step.rfind("StepInputContext", 0) == 0) {
                seen.push_back("StepInputContext");
            } else if (step.rfind("StepUIDungeonEventEnd", 0) == 0 || step == "StepGameContextReset" || step == "StepUIStoryMainShow") {
                seen.push_back(step);
            }
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(dialogs, row.hide ? Texts{} : Texts{"fail The sand keeps what it buried."});
        EXPECT_EQ(raised, Texts{"Mission_Sethnar_01 2"});
        EXPECT_EQ(HubReturns::Count(*app), row.final ? 0 : 1);
        EXPECT_EQ(spy->told, row.final ? Texts{"defeat_default"} : Texts{});
        if (!row.final) {
            EXPECT_EQ(campaign->dataStarhold->currentDeployment->missionState, MISSION_STATE::FAILED);
        }
        spy->told.clear();
    }
}

// What is tested: the campaign endings, one row per ending and campaign start.
// Actions: run the victory or defeat ending with the side lists and start options of the row.
// Expected: the reason reported, then the achievements in their order (hard before impossible),
// none of them and no report in a developer test start; the ending's loading step.
TEST_F(MissionEndTest, EndingsReportTheirReasonAndUnlockByEndingAndStartOptions)
{
    using DIFFICULTY = SaveDataStarholdSettings::DIFFICULTY;
    const auto sethnar = Other("Mission_Sethnar_02");
    const auto morkhal = Other("Mission_Morkhal_01");
    ASSERT_NE(sethnar, nullptr);
    ASSERT_NE(morkhal, nullptr);
    const struct {
        const char* name;
        bool victory;
        bool malvessaDone;
        bool malvessaEmpty;
        bool teloranDone;
        DIFFICULTY difficulty;
        bool options;  // melee only, no area weapons, no currency, no canticles, ironman, permadeath, pack
        DungeonManager::TEST_MOD mode;
        Texts told;
        const char* step;
    } rows[] = {
        {"malvessa", true, true, false, true, DIFFICULTY::NORMAL, false, DungeonManager::TEST_MOD::NONE,
         {"victory_malvessa", "ACH_BASE_24"}, "StepUILoadingGoToEndingVictoryMalvessa"},
        {"malvessa empty", true, false, true, false, DIFFICULTY::NORMAL, false, DungeonManager::TEST_MOD::NONE,
         {"victory_malvessa", "ACH_BASE_24"}, "StepUILoadingGoToEndingVictoryMalvessa"},
        {"teloran", true, false, false, true, DIFFICULTY::HARD, false, DungeonManager::TEST_MOD::NONE,
         {"victory_teloran", "ACH_BASE_23", "ACH_BASE_25"}, "StepUILoadingGoToEndingVictoryTeloran"},
        {"default impossible", true, false, false, false, DIFFICULTY::IMPOSSIBLE, true, DungeonManager::TEST_MOD::NONE,
         {"victory_default", "ACH_BASE_25", "ACH_BASE_26", "ACH_BASE_29", "ACH_BASE_30", "ACH_BASE_31", "ACH_BASE_32",
          "ACH_BASE_33", "ACH_BASE_34", "ACH_BASE_35"},
         "StepUILoadingGoToEndingVictory"},
        {"default in a test start", true, false, false, false, DIFFICULTY::IMPOSSIBLE, true, DungeonManager::TEST_MOD::DUNGEON,
         {}, "StepUILoadingGoToEndingVictory"},
        {"defeat", false, true, false, true, DIFFICULTY::IMPOSSIBLE, true, DungeonManager::TEST_MOD::NONE,
         {"defeat_default"}, "StepUILoadingGoToEndingDefeat"},
        {"defeat in a test start", false, false, false, false, DIFFICULTY::NORMAL, false, DungeonManager::TEST_MOD::ROOM,
         {}, "StepUILoadingGoToEndingDefeat"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        campaign->dataStarhold->story->missionsDone.clear();
        Library().malvessaMissions = row.malvessaEmpty ? std::vector<std::shared_ptr<Cindral::Hub::Mission>>{}
                                                        : std::vector<std::shared_ptr<Cindral::Hub::Mission>>{sethnar, morkhal};
        Library().teloranMissions = {morkhal};
        if (row.malvessaDone) Done(sethnar);
        if (row.malvessaDone || row.teloranDone) Done(morkhal);
        Settings().StartDifficulty(row.difficulty);
        Settings().StartAvailableWeapon(row.options ? 2 : 0);
        Settings().StartAoeWeapon(!row.options);
        Settings().StartNoctrineStart(row.options ? 0 : 100);
        Settings().StartCanticle(row.options ? 0 : 2);
        Settings().IronmanMod(row.options);
        Settings().Permadeath(row.options);
        Settings().SchismarDlc(row.options);
        DungeonManager::testMod = row.mode;
        spy->told.clear();

        std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> ending;
        if (row.victory) {
            ending = std::make_shared<TaskExploEndingVictory>();
        } else {
            ending = std::make_shared<TaskExploEndingDefeat>();
        }
        ASSERT_TRUE(RunRecorded(ending));
        EXPECT_EQ(spy->told, row.told);
        Texts loading;
        for (const std::string& step : steps) {
            if (step.rfind("StepUILoadingGoTo", 0) == 0) loading.push_back(step);
        }
        EXPECT_EQ(loading, Texts{row.step});
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "StepUnlockAchievement"),
                  static_cast<long>(std::max<std::size_t>(row.told.size(), 1) - 1));
    }
}

} // namespace
