// The campaign's first loop as a person plays it with the mouse, on the shipped content: New
// game with the tutorial skipped, the ship, the first giver's mission deployed with a starting
// commander and a troop, the tomb crossed room by room to its fights, each won by play, the
// mission's end panel, the ship's report, then the game closed and started again in the same
// data folder, where Continue brings the campaign back where its latest save left it: on the
// ship after the report, or in the tomb when the window was closed there. And a commander whose
// definition names gear the content lacks: named at load, still in the squad, listed as naked.

#include "MissionRoadFixture.h"

#include "entities/EntityControllableDataBase.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/StarholdConfig.h"
#include "saves/SaveDataStarholdTeam.h"

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Exploration::DungeonManager;

class CampaignLoopRoadTest : public MissionRoadFixture {
protected:
    // Every slot on disk loads in a fresh start of the game; the failures named.
    std::vector<std::string> SlotsThatFailToLoad()
    {
        SaveManager::Unload();
        SaveManager::RefreshSaveStates();
        std::vector<std::string> failed;
        for (const auto& state : SaveManager::GetAllSaveStates()) {
            Saves::SaveResult result;
            SaveManager::Load(state->data.index, result);
            if (!result.Succeeded()) failed.push_back(std::to_string(state->data.index) + ": " + result.error);
        }
        SaveManager::Unload();
        return failed;
    }
    // A quarter of an hour of the player's time: autosaves wait that long after the last one.
    void AQuarterOfAnHourLater() { now = now + TimeSpan::FromSeconds(1000); }
    std::string SaveList() const
    {
        std::string text;
        for (const auto& state : SaveManager::GetAllSaveStates()) {
            text += " " + std::to_string(state->data.index) + "@" + std::to_string(static_cast<int>(state->data.state));
        }
        return text;
    }
    // The menu started again, unless it already is, and its Continue clicked.
    void Continue()
    {
        if (!app || !Loaded("MainMenuTablet")) StartMenu(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        ASSERT_TRUE(ContinueShown()) << "the campaign is offered";
        ClickOn(Entry("Continue"));
    }
};

// What it proves: the first loop is played through from the main menu with clicks alone, and
// its end is kept. The mission ends on its success panel, the report shows the run and pays it,
// the ship comes back unlocked with the run recorded and its autosave written; started again,
// the game offers Continue, which brings the ship back with the same currency, squad and
// mission records, and every slot left on disk loads.
TEST_F(CampaignLoopRoadTest, TheFirstMissionIsPlayedToItsEndFromTheMenuAndContinuedOnTheShip)
{
    loopPhotographs = true;
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    // The giver's greeting typed out.
    TickSeconds(3.0f);
    Photograph("loop-ship-headless.png");
    AQuarterOfAnHourLater();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();
    AQuarterOfAnHourLater();
    PlayToTheMissionsEnd();
    if (HasFatalFailure()) return;
    EXPECT_GE(battlesPlayed, 1);
    const auto run = SaveManager::Get()->dataStarhold->currentDeployment;
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(EndPanelText(), I2LocalizationManager::TranslateAndFormat(mission->missionSuccess));
    AQuarterOfAnHourLater();
    ClickOn(EndPanelContinue());
    ASSERT_TRUE(BackOnTheShip()) << log.Text();
    EXPECT_EQ(run->missionState, Hub::Deployment::MISSION_STATE::SUCCESS);
    ASSERT_TRUE(ReadTheReport()) << "the ship stays locked behind the report; " << log.Text();
    auto* hub = SaveManager::Get()->dataStarhold.get();
    EXPECT_EQ(hub->currentDeployment, nullptr);
    ASSERT_FALSE(hub->deployments.empty());
    EXPECT_EQ(hub->deployments.back(), run);
    EXPECT_TRUE(Hub("MissionScreen")->ActiveInHierarchy()) << "the missions are up again";
    const int owned = Hub::StarholdConfig::ResourceDataOwned();
    const std::size_t commanders = hub->team->forgewrightsData.size();
    const std::size_t runs = hub->deployments.size();
    EXPECT_TRUE(std::filesystem::is_regular_file(Saves() / "-500" / "SaveState.sav")) << "the ship's autosave";

    CloseGame();
    StartMenu(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
    TickSeconds(3.0f);
    Photograph("loop-menu-continue-headless.png");
    Continue();
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && Hub::StarholdManager::instance.Get(); }, 600), 0)
        << "saves:" << SaveList() << "; " << log.Text();
    ASSERT_GE(TickUntil([&] { return Hub("MissionScreen")->ActiveInHierarchy() && !LoadingShown(); }, 300), 0)
        << "the ship came back without its interface; " << log.Text();
    hub = SaveManager::Get()->dataStarhold.get();
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned);
    EXPECT_EQ(hub->team->forgewrightsData.size(), commanders);
    ASSERT_EQ(hub->deployments.size(), runs);
    EXPECT_EQ(hub->deployments.back()->missionState, Hub::Deployment::MISSION_STATE::SUCCESS);
    EXPECT_EQ(hub->currentDeployment, nullptr) << "no run is pending";

    CloseGame();
    StartMenu(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
    EXPECT_THAT(SlotsThatFailToLoad(), ::testing::IsEmpty());
}

// What it proves: a campaign whose window is closed in the tomb comes back there. The launch's
// mission save holds the tomb; started again, Continue loads it into the mission, the map as it
// was (its rooms, the squad in the room the save recorded) and at rest under the player's hand.
TEST_F(CampaignLoopRoadTest, AWindowClosedInTheTombContinuesInTheTombAtTheSavedRoom)
{
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    AQuarterOfAnHourLater();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();
    const glm::vec2 room = DungeonManager::GetCindral()->GetNodePlayerData()->room;
    const std::size_t rooms = DungeonManager::map->GetRoomTiles().size();
    ASSERT_GE(TickUntil([] { return !SaveManager::GetAutoSaveStates().empty(); }, 300), 0) << "the launch wrote the mission save; "
        << BlackboxManager::LogTasks() << log.Text();

    CloseGame();
    Continue();
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon && Loaded("Exploration") &&
                                      DungeonManager::map != nullptr; }, 900), 0)
        << "the tomb never came back; dungeon state " << (&GameStateConfig::Current() == &GameStateConfig::dungeon) << " exploration "
        << Loaded("Exploration") << " map " << (DungeonManager::map != nullptr) << " hub " << Loaded("StarholdUITablet") << " menu "
        << Loaded("MainMenuTablet") << "; " << SaveList() << log.Text();
    ASSERT_GE(TickUntil([&] {
        if (PopupShown()) ReadThePopup();
        if (StoryShown()) ReadTheStory();
        return Resting() && !LoadingShown();
    }, 900), 0) << "the tomb is not at rest; " << BlackboxManager::LogTasks() << log.Text();
    EXPECT_EQ(DungeonManager::GetCindral()->GetNodePlayerData()->room, room);
    EXPECT_EQ(DungeonManager::map->GetRoomTiles().size(), rooms);
    EXPECT_NE(SaveManager::Get()->dataStarhold->currentDeployment, nullptr) << "the run goes on";

    CloseGame();
    StartMenu(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
    EXPECT_THAT(SlotsThatFailToLoad(), ::testing::IsEmpty());
}

// A commander whose definition names a skill the content does not have: the content load says
// which file and which GUID, the commander comes to the ship with the skill it has left, one, so
// it is listed as naked with its warning, and a click on it deploys nobody; the other commander
// still goes.
TEST_F(CampaignLoopRoadTest, ACommanderWhoseSkillIsMissingIsNamedAtLoadAndListedAsNaked)
{
    const std::string relative = "definitions/entities/Forgewright_Aldren.json";
    std::ifstream in(Content() / relative);
    nlohmann::json aldren = nlohmann::json::parse(in);
    ASSERT_GE(aldren["skills"].size(), 2u);
    const std::string missing = "0badc0de-0000-4000-8000-00000000a1d0";
    // His first skill kept, the others one the content does not have.
    aldren["skills"] = nlohmann::json::array({aldren["skills"][0], missing});
    WriteContent(relative, aldren.dump(2));

    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    const bool named = std::any_of(log.entries.begin(), log.entries.end(), [&](const LogCapture::Entry& entry) {
        return entry.type == LogType::Error && entry.message.find("Forgewright_Aldren") != std::string::npos &&
               entry.message.find(missing) != std::string::npos;
    });
    EXPECT_TRUE(named) << log.Text();
    auto* hub = SaveManager::Get()->dataStarhold.get();
    ASSERT_GE(hub->team->forgewrightsData.size(), 2u);

    Hub::UIStarholdWindowDeployment* window = OpenTheFirstDeployment();
    ASSERT_NE(window, nullptr);
    const auto portraits = window->Portraits();
    std::size_t lacking = portraits.size();
    for (std::size_t index = 0; index < portraits.size(); ++index) {
        const auto commander = portraits[index]->Data();
        if (commander && commander->baseData && commander->baseData->name == "Forgewright_Aldren") lacking = index;
    }
    ASSERT_LT(lacking, portraits.size());
    EXPECT_TRUE(portraits[lacking]->Data()->IsNaked());
    EXPECT_TRUE(portraits[lacking]->WarningConsole()->GetGameObject()->ActiveSelf());
    ClickOn(portraits[lacking]->GetGameObject());
    TickSeconds(0.5f);
    EXPECT_FALSE(portraits[lacking]->IsDeployed());
    const std::size_t other = lacking == 0 ? 1 : 0;
    EXPECT_FALSE(portraits[other]->Data()->IsNaked());
    ClickOn(portraits[other]->GetGameObject());
    EXPECT_TRUE(portraits[other]->IsDeployed());
}

} // namespace
} // namespace Cindral::Boot::MenuTests
