#include "ReturnSequenceFixture.h"

#include "hub/Mission.h"
#include "saves/GameplayConfig.h"
#include "hub/StarholdConfig.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Label.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/UIStoryMessage.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <algorithm>

namespace ReturnSequenceTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Brasswick::Engine::LogType;

// The counters of the run made by Run(), as the spy writes them, in the order sent. The currency
// found is the run's total: 120 collected, -120 for the commander lost at 12 health, and the
// objective's first currency reward, 150.
std::string Counters(int canticles)
{
    return "awakening=3;canticles_unlocked=" + std::to_string(canticles)
           + ";noctrine_found=150;forgewrights_total=2;forgewrights_killed=1;troops_total=2;troops_killed=2;"
             "vexils_killed=7;";
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<SectorConfig>>& sectors)
{
    std::vector<std::string> names;
    for (const auto& sector : sectors) names.push_back(sector ? sector->name : "none");
    return names;
}

// What is tested: after a won mission, the whole return in its order: the analytics first, the
// layer pushed, the report on its own layer (hub locked), the canticles the new statistics unlock
// one by one in configuration order with only the last marked (its close popping the layer), each
// offered sector with its popup flag (its dialogue first when it has one, with the interface
// hidden), the autosave; the run joins the past runs, the statistics are summed, the canticles are owned and the
// mission is recorded before the sectors are computed (the offer after the run holds Morkhal's
// next missions, whose sector is announced with its dialogue, and Sethnar's, whose popup is off).
TEST_F(ReturnSequenceTest, AfterAMissionTheWholeReturnRunsInItsOrder)
{
    Hub().gameStats->missionDone = 4;
    Hub().story->pendingMissions = {
        std::make_shared<Hub::MissionData>(content.Named<Hub::Mission>("Mission_Morkhal_01"), MISSION_STATE::PENDING)};
    Hub().gameStats->kills = 10;
    auto run = Run("Mission_Morkhal_01", MISSION_STATE::SUCCESS);
    Hub().currentDeployment = run;
    const auto unlockedBefore = Hub().story->GetUnlockedSectors();

    EnterHub();
    const std::vector<std::string> steps = Drive();

    // The offer after the run is recorded: what D announced is what it unlocked.
    const auto& unlocked = Hub().story->GetUnlockedSectors();
    std::vector<std::shared_ptr<SectorConfig>> added(unlocked.begin() + unlockedBefore.size(), unlocked.end());
    EXPECT_THAT(Names(added), ElementsAre("Sector_Morkhal"));
    EXPECT_THAT(Names(Hub().story->GetSectorsToUnlock()), ElementsAre("Sector_Sethnar"));
    // Each announcement holds a layer of its own; the last one's close also drops the temporary
    // layer, which the end of the return then finds gone.
    std::vector<std::string> expected = {"level complete Mission_Morkhal_01 " + Counters(3), "layer 1",
                                         "layer 2", "reward layer 2 lock on", "layer 1", "layer 2",
                                         "canticle Canticle_Yssalune", "layer 1", "layer 2", "canticle Canticle_Hushmere",
                                         "layer 1", "layer 2", "canticle Canticle_TamingTheVessant last", "layer 1",
                                         "layer 0"};
    for (const auto& sector : added) {
        EXPECT_TRUE(sector->displayUnlockPopup) << sector->name;
        if (!sector->introductionDialog.empty()) {
            // A dialogue holds the dialog context on a layer of its own.
            expected.insert(expected.end(), {"layer 1", "dialogue " + sector->introductionDialog.front() + " ui off", "layer 0"});
        }
        expected.insert(expected.end(), {"layer 1", "sector " + sector->name, "layer 0"});
    }
    expected.push_back("autosave");
    EXPECT_EQ(steps, expected);

    EXPECT_THAT(Hub().deployments, ElementsAre(run));
    EXPECT_EQ(Hub().gameStats->missionDone, 5);
    EXPECT_EQ(Hub().gameStats->kills, 17);
    std::vector<std::string> owned;
    for (const auto& canticle : Hub().canticles->owneds) owned.push_back(canticle->name);
    EXPECT_THAT(owned, ElementsAre("Canticle_Yssalune", "Canticle_Hushmere", "Canticle_TamingTheVessant"));
    EXPECT_TRUE(Hub().story->IsMissionDone(run->mission.get()));
    EXPECT_FALSE(Hub::UIStarhold::IsLocked());
    EXPECT_TRUE(RootObject()->ActiveSelf());
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
}

// What is tested: the canticle windows depend on what is owned and on the new statistics: none
// when nothing new is met; a failed run reports level fail with the same counters.
TEST_F(ReturnSequenceTest, AFailedRunUnlockingNothingNewOpensNoCanticleAndReportsAFail)
{
    Hub().canticles->owneds = {content.Named<Hub::Canticle>("Canticle_Yssalune")};
    auto run = Run("Mission_Morkhal_01", MISSION_STATE::FAILED);
    Hub().currentDeployment = run;

    EnterHub();
    const std::vector<std::string> steps = Drive();

    ASSERT_GE(steps.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(steps.begin(), steps.begin() + 5),
                ElementsAre("level fail Mission_Morkhal_01 " + Counters(0), "layer 1", "layer 2",
                            "reward layer 2 lock on", "layer 1"));
    EXPECT_TRUE(std::none_of(steps.begin(), steps.end(), [](const std::string& s) { return s.rfind("canticle", 0) == 0; }));
    EXPECT_EQ(steps.back(), "layer 0");
    EXPECT_THAT(Hub().canticles->owneds.size(), 1u);
    EXPECT_FALSE(Hub().story->IsMissionDone(run->mission.get())) << "recorded, but not as done";
    EXPECT_FALSE(Hub().story->GetMissionsDone().empty());
}

// What is tested: a hub start without a finished run: only the layer, the sector steps, the
// achievement check and the pop; no report, no analytics, no autosave. A sector without its
// popup flag is neither shown nor unlocked; one without a dialogue opens its window alone.
TEST_F(ReturnSequenceTest, WithoutARunOnlyTheSectorsAndTheChecksRun)
{
    auto& story = *Hub().story;
    // The mission screen rebuilds the pending list from the mission configuration when it sets
    // up; without one the list stays as written here.
    missions->missions = nullptr;
    story.pendingMissions.clear();
    for (const char* mission : {"Mission_Sethnar_01", "Mission_Tirzhel_Vigil", "Mission_Morkhal_01"}) {
        story.pendingMissions.push_back(
            std::make_shared<Hub::MissionData>(content.Named<Hub::Mission>(mission), MISSION_STATE::PENDING));
    }
    ASSERT_THAT(Names(story.GetSectorsToUnlock()), ElementsAre("Sector_Sethnar", "Sector_Tirzhel", "Sector_Morkhal"));

    EnterHub();
    const std::vector<std::string> steps = Drive();

    // Each sector window holds a layer of its own while it shows.
    EXPECT_THAT(steps, ElementsAre("layer 1", "layer 2", "sector Sector_Tirzhel", "layer 1", "layer 2",
                                   "dialogue Sectors/Sector_Morkhal_Intro_1 ui off", "layer 1", "layer 2", "sector Sector_Morkhal",
                                   "layer 1", "layer 0"));
    EXPECT_THAT(Names(story.GetUnlockedSectors()), ElementsAre("Sector_Tirzhel", "Sector_Morkhal"));
    EXPECT_THAT(Names(story.GetSectorsToUnlock()), ElementsAre("Sector_Sethnar"));
    EXPECT_TRUE(Hub().deployments.empty());
    EXPECT_TRUE(RootObject()->ActiveSelf()) << "the dialogue's end shows the interface again";
}

// What is tested: the achievement is checked after the run's alarm level joined the countdown:
// above 49 unlocks it, 49 does not.
TEST_F(ReturnSequenceTest, TheCountdownAchievementNeedsFiftyAfterTheRun)
{
    const std::string achievement = Brasswick::Platform::AchievementConfig::ACH_BASE_9().steamId;
    for (int before : {46, 47}) {
        SCOPED_TRACE(before);
        Steps().clear();
        spy->unlocked.clear();
        Hub().story->OverallVexilCountdown(before);
        Hub().currentDeployment = Run("Mission_Morkhal_01", MISSION_STATE::SUCCESS);
        EnterHub();
        Drive();
        EXPECT_EQ(Hub().story->OverallVexilCountdown(), before + 3);
        const bool expected = before + 3 > 49;
        EXPECT_EQ(std::count(spy->unlocked.begin(), spy->unlocked.end(), achievement), expected ? 1 : 0);
        app->Scenes().UnloadSceneAsync("StarholdGlobal");
        app->Scenes().UnloadSceneAsync("StarholdUITablet");
        TickFrames(*app, 2);
    }
}

// What is tested: with no commander left when the report closes, the campaign ends: the
// permanent-defeat window on its own layer, and at its close (the layer gone) the music fade, the
// game over and the defeat ending; the run is not recorded as done, nothing is autosaved and the queue stops (the layer stays).
TEST_F(ReturnSequenceTest, NoCommanderLeftEndsTheCampaign)
{
    auto run = Run("Mission_Morkhal_01", MISSION_STATE::FAILED);
    Hub().currentDeployment = run;
    Hub().canticles->owneds = {content.Named<Hub::Canticle>("Canticle_Yssalune")};
    Hub().team->forgewrightsData.clear();

    EnterHub();
    const std::vector<std::string> steps = Drive();

    EXPECT_THAT(steps, ElementsAre("level fail Mission_Morkhal_01 " + Counters(0), "layer 1", "layer 2",
                                   "reward layer 2 lock on", "layer 1", "layer 2", "permadeath layer 2 lock on",
                                   "layer 1", "game over defeat_permadeath", "go to defeat shown"));
    EXPECT_TRUE(Hub().story->GetMissionsDone().empty());
    EXPECT_TRUE(Cindral::Saves::SaveManager::GetAutoSaveStates().empty());
}

// What is tested: a window the host lacks is a warning naming it and its step goes on at once,
// the report's step still recording the run, the sector step still unlocking its sector.
TEST_F(ReturnSequenceTest, MissingWindowsAreWarnedAndSkipped)
{
    Hub().gameStats->missionDone = 4;
    Hub().currentDeployment = Run("Mission_Morkhal_01", MISSION_STATE::SUCCESS);
    EnterHub();
    UIWindowManager* manager = Hub::UIStarholdWindow::Manager();
    ASSERT_NE(manager, nullptr);
    // The host loses its report, canticle and sector windows before the sequence runs.
    for (auto* window : std::vector<Cindral::Dungeon::UI::UIWindow*>{
             manager->GetWindow<Hub::UIStarholdRewardWindow>(), manager->GetWindow<Hub::UIWindowCanticleUnlock>(),
             manager->GetWindow<Hub::UIWindowSector>()}) {
        ASSERT_NE(window, nullptr);
        Engine::GameObject::DestroyImmediate(window->GetGameObject());
    }
    const std::vector<std::string> steps = Drive();

    EXPECT_EQ(steps.front(), "level complete Mission_Morkhal_01 " + Counters(3));
    EXPECT_EQ(steps.back(), "layer 0");
    EXPECT_TRUE(Hub().story->IsMissionDone(Hub().deployments.front()->mission.get()));
    EXPECT_EQ(Hub().canticles->owneds.size(), 3u);
    // The host's warning and the step's, per window.
    EXPECT_EQ(log.Count(LogType::Warning, {"UIStarholdRewardWindow"}), 2);
    EXPECT_EQ(log.Count(LogType::Warning, {"UIWindowCanticleUnlock"}), 6);

    Steps().clear();
    Hub().story->unlockedSectors.clear();
    Hub::UIStarhold::instance->LaunchIntroTutorial();
    EXPECT_THAT(Drive(), ElementsAre("layer 1", "dialogue Story/Starhold01Intro_1 ui on", "layer 0", "layer 1",
                                     "dialogue Story/Starhold02Intro_1 ui on", "layer 0",
                                     "go to mission shown"));
    EXPECT_THAT(Names(Hub().story->GetUnlockedSectors()), ElementsAre("Sector_Morkhal"));
    // The host's warning and the step's, for Morkhal after the run and again in the introduction.
    EXPECT_EQ(log.Count(LogType::Warning, {"UIWindowSector"}), 4);
}

// What is tested: the introduction: the first dialogue, the first sector's window (unlocked at
// once), the second dialogue, then the tutorial mission launched with the contexts reset.
TEST_F(ReturnSequenceTest, TheIntroductionLeadsToTheTutorialMission)
{
    Hub().story->tutorialIntroEnded = false;
    Hub().story->unlockedSectors.clear();
    EnterHub();
    // The first line as the player sees it, half typed under the archivist's portrait and name.
    UntilDialogue();
    ASSERT_TRUE(DialogueShown());
    for (int frame = 0; frame < 75; ++frame) app->Tick();
    const auto* text = Story()->storyManager->uiStoryMessage->text;
    const std::string whole = Story()->storyManager->messages.front().GetText();
    const std::string typed = text->GetGameObject()->GetComponent<Engine::Label>()->Text();
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), whole.size());
    EXPECT_EQ(whole.rfind(typed, 0), 0u) << typed;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const std::filesystem::path into = wanted && *wanted ? std::filesystem::path(wanted) : std::filesystem::temp_directory_path() / "cindral-shots";
    std::filesystem::create_directories(into);
    app->Render().CaptureScreenshotTo(into / "hub-story-headless.png");
    app->Tick();
    const std::vector<std::string> steps = Drive();

    EXPECT_THAT(steps, ElementsAre("layer 1", "dialogue Story/Starhold01Intro_1 ui on", "layer 0", "layer 1", "sector Sector_Morkhal",
                                   "layer 0", "layer 1", "dialogue Story/Starhold02Intro_1 ui on", "layer 0", "go to mission shown"));
    EXPECT_THAT(Names(Hub().story->GetUnlockedSectors()), ElementsAre("Sector_Morkhal"));
    EXPECT_EQ(Hub::TutoLauncher::launchCount, 1);
    EXPECT_TRUE(Hub().story->IsIntroTutorialEnded());
}

// What is tested: the return from the tutorial mission, with and without the awakening: the
// starting currency, the run cleared at once, the goals, the awakening popup only with the
// awakening on, the second sector, the mission screen, the missions popup and the autosave.
TEST_F(ReturnSequenceTest, TheReturnFromTheTutorialExplainsTheGoalsAndOpensTheSecondSector)
{
    for (bool awakening : {true, false}) {
        SCOPED_TRACE(awakening);
        Steps().clear();
        Hub().Settings().Awakening(awakening);
        Hub().story->tutorialBackEnded = false;
        Hub().story->tutoHubActionsAwakening->isEnded = false;
        Hub().story->tutoHubMissions->isEnded = false;
        Hub().story->unlockedSectors = {cindral->morkhalSector};
        auto run = std::make_shared<Hub::Deployment>();
        run->mission = tutorialMission;
        Hub().currentDeployment = run;
        Hub::StarholdConfig::ResourceDataOwned(5);

        EnterHub();
        UntilDialogue();
        EXPECT_EQ(Hub().currentDeployment, nullptr) << "cleared while the first dialogue plays";
        EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), Cindral::Boot::GameplayConfig::GetNoctrineStart());
        const std::vector<std::string> steps = Drive();

        // Each popup shows on its own layer. The popup's layer goes a frame after its end, when
        // the dialogue its end starts is already over it: it goes once the dialogue's has.
        std::vector<std::string> expected = {"layer 1", "dialogue Story/StarholdMainGoalDialog1_1 ui on", "layer 0"};
        if (awakening) {
            expected.insert(expected.end(), {"layer 1", "popup Tutorial/TutoHubActionsAwakening_1", "layer 2",
                                             "dialogue Story/StarholdMainGoalDialog2_1 ui on", "layer 1", "layer 0"});
        } else {
            expected.insert(expected.end(), {"layer 1", "dialogue Story/StarholdMainGoalDialog2_1 ui on", "layer 0"});
        }
        // The sector window on a layer of its own.
        expected.insert(expected.end(),
                        {"layer 1", "sector Sector_Sethnar", "layer 0", "layer 1", "autosave", "popup Tutorial/TutoHubMissions_1", "layer 0"});
        EXPECT_EQ(steps, expected);
        EXPECT_THAT(Names(Hub().story->GetUnlockedSectors()), ElementsAre("Sector_Morkhal", "Sector_Sethnar"));
        EXPECT_TRUE(Hub().story->IsBackFromTutorialEnded());
        EXPECT_TRUE(Hub().deployments.empty()) << "the tutorial's run is not recorded";
        EXPECT_TRUE(Ship("SectorMission")->ActiveSelf());
        EXPECT_FALSE(Ship("SectorShop")->ActiveSelf());
        app->Scenes().UnloadSceneAsync("StarholdGlobal");
        app->Scenes().UnloadSceneAsync("StarholdUITablet");
        TickFrames(*app, 2);
        for (const auto& state : Cindral::Saves::SaveManager::GetAutoSaveStates()) Cindral::Saves::SaveManager::Delete(state);
        saved = false;
    }
}

// What is tested: the run's counters with nothing to count: a run without results counts 0
// (the currency found is only its objective's reward, 150), and nothing is sent without a run
// or its mission.
TEST_F(ReturnSequenceTest, ReportLevelCompleteCountsZeroWithoutResults)
{
    Hub::UIStarhold::ReportLevelComplete(nullptr, 2);
    Hub::Deployment bare;
    Hub::UIStarhold::ReportLevelComplete(&bare, 2);
    EXPECT_THAT(Steps(), IsEmpty());
    bare.mission = content.Named<Hub::Mission>("Mission_Morkhal_01");
    bare.missionState = MISSION_STATE::SUCCESS;
    Hub::UIStarhold::ReportLevelComplete(&bare, 2);
    EXPECT_THAT(Steps(), ElementsAre("level complete Mission_Morkhal_01 awakening=0;canticles_unlocked=2;"
                                     "noctrine_found=150;forgewrights_total=0;forgewrights_killed=0;troops_total=0;"
                                     "troops_killed=0;vexils_killed=0;"));
}

} // namespace
} // namespace ReturnSequenceTests
