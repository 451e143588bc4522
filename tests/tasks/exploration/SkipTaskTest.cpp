#include "tasks/RestoreFixture.h"

#include "blackbox/StandInCalls.h"
#include "framework/Platform/Platform.h"
#include "framework/Platform/UnknownPlatform.h"
#include "framework/Platform/UnknownPlatformConfig.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "support/HubReturns.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/exploration/TaskSkipBattle.h"
#include "tasks/exploration/TaskSkipTutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RestoreTests {
namespace {

using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Exploration::Tasks::TaskSkipBattle;
using Cindral::Dungeon::Exploration::Tasks::TaskSkipTutorial;
using Cindral::Saves::SaveManager;
using Cindral::Saves::SaveState;

// The platform service that notes the tutorial skips it is told of.
class AnalyticsSpy : public Brasswick::Platform::UnknownPlatform {
public:
    void AnalyticsTutorialSkip(const std::string& name) override { StandInCalls::Note("AnalyticsTutorialSkip " + name); }
};

class SkipTaskTest : public RestoreFixture {
protected:
    void SetUp() override
    {
        SaveManager::Unload();
        Brasswick::Platform::Platform::Initialize(std::make_shared<AnalyticsSpy>(),
                                                  std::make_shared<Brasswick::Platform::UnknownPlatformConfig>());
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        SaveManager::Unload();
        Brasswick::Platform::Platform::ResetForTests();
    }
};

TEST_F(SkipTaskTest, SkippingABattleRunsTheVictoryAndWaitsForIt)
{
    // The victory's leave restarts the mission flow from a clean routine stack, the skip with it.
    // The battle's close is heard by its event, raised once the close is done.
    static const auto heardClose = [] { StandInCalls::Note("battle closed"); };
    Brasswick::Delegates::Delegate<> onClose(+heardClose);
    Cindral::Dungeon::Battle::Tasks::TaskBattleEnd::OnExecute.Add(onClose);
    Run(std::make_shared<TaskSkipBattle>(), 200);
    Cindral::Dungeon::Battle::Tasks::TaskBattleEnd::OnExecute.Remove(onClose);
    EXPECT_EQ(Notes({"battle closed"}), (std::vector<std::string>{"battle closed"}));
    // Then the exploration's return: the battle not lost, it goes on to the rest, whose event
    // refresh finds no map here.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"[TaskMapEventRefresh] no map"}), 1) << log.Text();
}

// Skipping the tutorial in a campaign whose deployment holds a mission, troops and canticles.
// Run the skip task through the task manager.
// Analytics told "tutorial_1", the tutorial marked skipped, the deployment emptied, then the
// return to the hub with the run recorded as failed.
TEST_F(SkipTaskTest, SkippingTheTutorialReportsItMarksItEmptiesTheDeploymentAndLeavesAsFailed)
{
    auto state = SaveState::Create(0, SaveState::Data::TYPE::NORMAL);
    auto& hub = *state->dataStarhold;
    hub.currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
    hub.currentDeployment->mission = gameContent.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
    hub.currentDeployment->troops = {std::make_shared<Cindral::Hub::ForgewrightData>()};
    SaveManager::Set(state);
    ASSERT_FALSE(hub.story->IsIntroTutorialEnded());

    HubReturns::Audio(*app).Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskSkipTutorial>()));

    EXPECT_EQ(Notes({"Analytics"}), (std::vector<std::string>{"AnalyticsTutorialSkip tutorial_1"}));
    EXPECT_EQ(HubReturns::Count(*app), 1);
    EXPECT_EQ(hub.currentDeployment->missionState, Cindral::Hub::Deployment::MISSION_STATE::FAILED);
    EXPECT_TRUE(hub.story->IsIntroTutorialEnded()) << "the tutorial is skipped";
    EXPECT_TRUE(hub.story->IsBackFromTutorialEnded());
    EXPECT_EQ(hub.currentDeployment->Mission(), nullptr);
    EXPECT_TRUE(hub.currentDeployment->Troops().empty());
}

TEST_F(SkipTaskTest, OutsideACampaignTheTutorialSkipStillReportsAndLeaves)
{
    HubReturns::Audio(*app).Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskSkipTutorial>()));
    EXPECT_EQ(Notes({"Analytics"}), (std::vector<std::string>{"AnalyticsTutorialSkip tutorial_1"}));
    EXPECT_EQ(HubReturns::Count(*app), 1);
}

} // namespace
} // namespace RestoreTests
