// The road from the main menu to the ship, as the player sees it: New game with the tutorial
// skipped, the loading screen, the hub coming up behind it, then the mission table's givers,
// detail and deployment panel and the switch to the other screens. The shipped boot, menu and
// hub scenes on a copy of the shipped content; the pointer goes through the platform's input
// layer. With CINDRAL_SCREENSHOT_DIR set, the hub as it opens, a giver's open detail and a
// chosen squad are photographed into that folder.

#include "HubRoadFixture.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/StarholdSectorMission.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdWindowDeployUnit.h"
#include "hub/UIStarholdCampaign.h"
#include "ui/contexts/GameContextStarholdCampaign.h"
#include "hub/UIWindowCanticleUnlock.h"
#include "saves/GameConfig.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/hud/HUDEntityLife.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/UITutoStoryManager.h"

#include <gmock/gmock.h>

namespace Cindral::Boot::MenuTests {
namespace {

TEST_F(HubRoadTest, NewGameWithTheTutorialSkippedArrivesOnTheShipAndOpensAMission)
{
    StartMenu(ControllerManager::CONTROLLER_TYPE::MOUSE);
    Recorder().Clear();

    // Main menu, New game, Skip tutorial, Confirm: the loading screen comes up over the menu.
    ClickOn(Entry("NewGame"));
    Tick(2);
    ClickOn(Menu("WindowNewGame/SkipTutorial"));
    ASSERT_TRUE(Menu("WindowNewGame/SkipTutorial")->GetComponent<Toggle>()->IsOn());
    ClickOn(Menu("WindowNewGame/Confirm"));
    EXPECT_TRUE(LoadingShown());
    ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && Hub::StarholdManager::instance.Get(); }), 0);
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::meta);
    // The hub start opens the mission screen, then fades the loading screen out.
    ASSERT_GE(TickUntil([&] { return Hub("MissionScreen")->ActiveInHierarchy(); }, 90), 0);
    const std::int64_t opened = Time::FrameCount();
    EXPECT_TRUE(LoadingShown());
    ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 30), 0);
    Brasswick::Engine::Log::SetEnabled(true);
    Photograph("hub-headless.png");

    // The ship's mission area with its camera, the bar on Missions, the starting currency.
    EXPECT_FALSE(Hub::UIStarhold::IsLocked());
    for (const char* sector : {"SectorMission", "SectorShop", "SectorTeam", "SectorCustomization"}) {
        EXPECT_EQ(Ship(sector)->ActiveSelf(), std::string(sector) == "SectorMission") << sector;
    }
    EXPECT_TRUE(Hub("MissionScreen")->ActiveInHierarchy());
    // Only the selected button shows its rollover, at 64/255.
    for (const char* button : {"Mission", "Shop", "Team"}) {
        EXPECT_TRUE(Hub(std::string("Nav/") + button)->ActiveInHierarchy()) << button;
    }
    EXPECT_EQ(Rollovers(), std::vector<std::string>{"Mission"});
    EXPECT_NEAR(Hub("Nav/Mission/Rollover")->GetComponent<Image>()->GetColor().a, 64.0f / 255.0f, 1e-3f);
    EXPECT_EQ(Text("Nav/Mission/Label"), "Missions");
    EXPECT_EQ(Text("Nav/Shop/Label"), "Research");
    EXPECT_EQ(Text("Nav/Team/Label"), "Team");
    EXPECT_TRUE(Hub("Resources")->ActiveInHierarchy());
    EXPECT_EQ(Text("Resources/Counter/Label"), std::to_string(Hub::StarholdConfig::ResourceDataOwned()));
    // The archivist and the second pack's giver have missions; the quartermaster has none yet.
    EXPECT_TRUE(Hub("MissionScreen/Givers/Archivist/Badge")->ActiveInHierarchy());
    EXPECT_TRUE(Hub("MissionScreen/Givers/Draveth/Badge")->ActiveInHierarchy());
    EXPECT_EQ(Giver("Quartermaster")->GetState(), UIStateButton::STATE::DISABLE);
    EXPECT_FALSE(Hub("MissionScreen/Givers/Quartermaster/Badge")->ActiveInHierarchy());
    // The ship's ambience; the first track comes within 40 s (checked at the end).
    EXPECT_EQ(Calls(AudioCall::Kind::Start, kAmbience).size(), 1u);

    // About a second after the screen opened, a giver with offers greets beside its portrait with
    // its first offer's line, then the bubble shrinks away after its 5 s.
    std::vector<std::string> lines;
    for (const char* name : {"Archivist", "Draveth"}) {
        EXPECT_NE(Giver(name)->GetState(), UIStateButton::STATE::DISABLE) << name;
        const auto offers = SaveManager::Get()->dataStarhold->story->GetAvailableMissionsForCharacter(
            Hub("MissionScreen/Givers/" + std::string(name))->GetComponent<Hub::UIStarholdMissionGiverButton>()->missionGiver.get());
        ASSERT_FALSE(offers.empty()) << name;
        lines.push_back(I2LocalizationManager::TranslateAndFormat(offers.front()->mission->introMessage));
        EXPECT_FALSE(lines.back().empty()) << name;
    }
    GameObject* bubble = Hub("MissionScreen/Givers/CharacterMessage");
    ASSERT_GE(TickUntil([&] { return bubble->ActiveSelf(); }, 90), 0);
    EXPECT_NEAR((Time::FrameCount() - opened) / 30.0, 1.0, 0.2);
    const auto* place = bubble->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(place->AnchoredPosition().x, 135.0f);
    EXPECT_FLOAT_EQ(place->AnchoredPosition().y, Hub("MissionScreen/Givers/Archivist")->GetComponent<RectTransform>()->AnchoredPosition().y);
    // The giver's intro is typed out in the bubble, a letter at a time.
    const std::int64_t popped = Time::FrameCount();
    const auto whole = [&] {
        return std::find(lines.begin(), lines.end(), Text("MissionScreen/Givers/CharacterMessage/Text")) != lines.end();
    };
    TickSeconds(1.0f);
    EXPECT_FALSE(Text("MissionScreen/Givers/CharacterMessage/Text").empty());
    ASSERT_GE(TickUntil(whole, 120), 0);
    ASSERT_GE(TickUntil([&] { return !bubble->ActiveSelf(); }, 300), 0);
    EXPECT_NEAR((Time::FrameCount() - popped) / 30.0, 6.25, 0.3);

    // Clicking the archivist: the two sounds in order, its first mission in the detail with the
    // back button and the table's hologram.
    const std::size_t beforeGiver = Mark();
    ClickOn(Hub("MissionScreen/Givers/Archivist"));
    const std::vector<std::string> sounds = OneShots(beforeGiver);
    const auto validation = std::find(sounds.begin(), sounds.end(), "event:/UI/M_UI_validation_Choix_Mission");
    ASSERT_NE(validation, sounds.end());
    EXPECT_NE(std::find(validation, sounds.end(), "event:/UI/UI_HUB/M_UI_Mission_Archiviste"), sounds.end());
    auto* screen = Hub("MissionScreen")->GetComponent<Hub::UIStarholdWindowMission>();
    ASSERT_NE(screen->selectedMission, nullptr);
    EXPECT_EQ(screen->selectedMission, SaveManager::Get()->dataStarhold->story->GetAvailableMissionsForCharacter(
                                            Hub("MissionScreen/Givers/Archivist")->GetComponent<Hub::UIStarholdMissionGiverButton>()->missionGiver.get())
                                            .front());
    EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_TRUE(Hub("MissionScreen/BackMission")->ActiveInHierarchy());
    TickSeconds(1.0f);
    EXPECT_TRUE(Ship("SectorMission/Hologram")->GetComponent<Hub::HUDStarholdMissionHologram>()->shown);
    Photograph("mission-window-headless.png");

    // The same giver again closes it; once more opens it.
    ClickOn(Hub("MissionScreen/Givers/Archivist"));
    EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(Hub("MissionScreen/BackMission")->ActiveInHierarchy());
    ClickOn(Hub("MissionScreen/Givers/Archivist"));
    TickSeconds(1.0f);
    EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::OPEN);

    // Deploy opens the deployment panel with the landing-vessel lights; its back reopens the detail.
    ClickOn(Hub("MissionScreen/Detail/Content/Deploy"));
    TickSeconds(1.0f);
    EXPECT_EQ(screen->DeploymentWindow()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_TRUE(Hub("MissionScreen/DorsalinLighter")->ActiveInHierarchy());
    EXPECT_TRUE(Hub("MissionScreen/BackDeployment")->ActiveInHierarchy());
    ClickOn(Hub("MissionScreen/BackDeployment"));
    TickSeconds(1.0f);
    EXPECT_EQ(screen->DeploymentWindow()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(Hub("MissionScreen/DorsalinLighter")->ActiveInHierarchy());
    EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::OPEN);
    // The detail's back closes it.
    ClickOn(Hub("MissionScreen/BackMission"));
    EXPECT_EQ(screen->MissionWindow()->GetState(), UIPanel::STATE::CLOSE);

    // Research, then Team: the glitch at the click, the screen and its sector 0.25 s later.
    const struct {
        const char* button;
        const char* screen;
        const char* sector;
    } switches[] = {{"Shop", "ShopScreen", "SectorShop"}, {"Team", "TeamScreen", "SectorTeam"}};
    for (const auto& each : switches) {
        SCOPED_TRACE(each.button);
        const std::size_t beforeClick = Mark();
        EventSystem::Current()->SetInputSource(&app->UIInput());
        Script().Click(Time::FrameCount() + 1, 0, Hub(std::string("Nav/") + each.button)->GetComponent<RectTransform>()->ScreenRect().Center());
        Tick(2);
        EXPECT_THAT(OneShots(beforeClick), ::testing::Contains(std::string(Hub::UIStarhold::kGlitchSound)));
        EXPECT_TRUE(Find("StarholdUITablet", "Camera")->GetComponent<Hub::UIStarholdCamera>()->IsGlitching());
        EXPECT_FALSE(Hub(each.screen)->ActiveSelf());
        TickSeconds(0.25f);
        EXPECT_TRUE(Hub(each.screen)->ActiveSelf());
        EXPECT_TRUE(Ship(each.sector)->ActiveSelf());
        EXPECT_FALSE(Ship("SectorMission")->ActiveSelf());
        EXPECT_EQ(Rollovers(), std::vector<std::string>{each.button});
    }
    // The first hub start of a run plays the first track (its silence is drawn when the start
    // ends, a frame or so after the screen opened).
    Tick(static_cast<int>(40.5 * 30 - (Time::FrameCount() - opened)));
    EXPECT_EQ(Calls(AudioCall::Kind::Start, kFirstTrack).size(), 1u);
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
}

// From the archivist's detail into the deployment panel of a new campaign, a squad chosen by
// clicks, and Deploy: the hub hands over to the mission. A new campaign's two commanders come
// armed by their definitions, so neither is greyed.
// The campaign view from the ship's bar.
// Played: arrive on the ship, click Campaign, click the view's back arrow; then on the team
// screen click Campaign again.
// Expected: the view opens over the mission table with its layer and closes with it; away from
// the missions the button opens nothing.
TEST_F(HubRoadTest, TheBarsCampaignButtonOpensTheCampaignViewAndItsBackArrowClosesIt)
{
    using Brasswick::GameSystems::Contexts::GameContextSystem;
    ArriveOnTheShip();
    auto* campaign = Hub("MissionScreen/Campaign")->GetComponent<Hub::UIStarholdCampaign>();
    ASSERT_NE(campaign, nullptr);
    ASSERT_NE(Hub("Nav/Campaign"), nullptr);
    EXPECT_TRUE(Hub("Nav/Campaign")->ActiveInHierarchy());
    EXPECT_EQ(Text("Nav/Campaign/Label"), "Campaign");
    EXPECT_EQ(campaign->GetState(), UIPanel::STATE::CLOSE);

    ClickOn(Hub("Nav/Campaign"));
    TickSeconds(0.5f);
    EXPECT_EQ(campaign->GetState(), UIPanel::STATE::OPEN);
    EXPECT_TRUE(Hub("MissionScreen/Campaign/Content")->ActiveInHierarchy());
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdCampaign::Instance()));

    ClickOn(Hub("MissionScreen/Campaign/Content/BackButton"));
    TickSeconds(0.5f);
    EXPECT_EQ(campaign->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(Hub("MissionScreen/Campaign/Content")->ActiveInHierarchy());
    EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdCampaign::Instance()));

    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.0f);
    ASSERT_FALSE(Hub("MissionScreen")->ActiveInHierarchy());
    ClickOn(Hub("Nav/Campaign"));
    TickSeconds(0.5f);
    EXPECT_EQ(campaign->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdCampaign::Instance()));
}

TEST_F(HubRoadTest, DeployFromTheDetail)
{
    ArriveOnTheShip();
    auto* hub = SaveManager::Get()->dataStarhold.get();
    ASSERT_GE(hub->team->forgewrightsData.size(), 2u);
    const auto dressed = hub->team->forgewrightsData[0];
    const auto second = hub->team->forgewrightsData[1];
    EXPECT_FALSE(dressed->IsNaked());
    EXPECT_FALSE(second->IsNaked());
    const int owned = Hub::StarholdConfig::ResourceDataOwned();

    Hub::UIStarholdWindowDeployment* window = OpenTheFirstDeployment();
    ASSERT_EQ(window->GetState(), UIPanel::STATE::OPEN);
    const std::shared_ptr<Hub::MissionData> mission = window->missionData;
    ASSERT_NE(mission, nullptr);

    // Six portraits: the team, neither with the naked warning, the rest empty.
    const auto portraits = window->Portraits();
    ASSERT_EQ(portraits.size(), 6u);
    EXPECT_EQ(portraits[0]->Data(), dressed);
    EXPECT_FALSE(portraits[0]->WarningConsole()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(portraits[1]->Data(), second);
    EXPECT_FALSE(portraits[1]->WarningConsole()->GetGameObject()->ActiveSelf());
    for (std::size_t index = hub->team->forgewrightsData.size(); index < portraits.size(); ++index) {
        EXPECT_EQ(portraits[index]->Data(), nullptr) << index;
    }
    // A troop slot per unlocked kind, at 0; the canticle slots holding the first owned.
    const auto slots = window->TroopSlots();
    ASSERT_EQ(slots.size(), hub->team->GetBestAvailableTroops().size());
    ASSERT_FALSE(slots.empty()) << "a new campaign has a troop kind";
    for (const auto* slot : slots) EXPECT_EQ(slot->quantity, 0);
    const auto canticles = window->CanticleSlots();
    EXPECT_EQ(static_cast<int>(canticles.size()), hub->Settings().Canticle());
    ASSERT_FALSE(canticles.empty());
    if (!hub->canticles->owneds.empty()) EXPECT_EQ(canticles[0]->Canticle(), hub->canticles->owneds[0]);
    // The strip locked from the capacity on, cost 0, the notice, Deploy off.
    const auto cells = window->Units();
    const int capacity = mission->GetDeploymentPoints();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        EXPECT_EQ(cells[index]->Locker()->GetGameObject()->ActiveSelf(), static_cast<int>(index) >= capacity) << index;
        EXPECT_EQ(cells[index]->entityData, nullptr) << index;
    }
    EXPECT_EQ(window->TotalCost()->cost, 0);
    EXPECT_TRUE(window->MissingForgewrightMessage()->ActiveSelf());
    EXPECT_EQ(window->LaunchButton()->GetState(), UIStateButton::STATE::DISABLE);

    // A commander click: its portrait whitens, the first cell shows its life, the notice goes,
    // Deploy comes on.
    ClickOn(portraits[0]->GetGameObject());
    EXPECT_TRUE(portraits[0]->IsDeployed());
    EXPECT_EQ(cells[0]->entityData, dressed);
    EXPECT_EQ(cells[0]->LifeBar()->HealthText()->Text(), std::to_string(dressed->GetLife()));
    EXPECT_FALSE(window->MissingForgewrightMessage()->ActiveSelf());
    EXPECT_NE(window->LaunchButton()->GetState(), UIStateButton::STATE::DISABLE);
    // A troop fills the next cell; the cost counts up, the hub's currency down to what remains.
    ClickOn(slots[0]->GetGameObject());
    ASSERT_EQ(slots[0]->quantity, 1);
    const int cost = window->GetMissionCost();
    ASSERT_LE(cost, owned);
    EXPECT_NE(cells[1]->entityData, nullptr);
    TickSeconds(2.0f);
    EXPECT_EQ(window->TotalCost()->cost, cost);
    EXPECT_EQ(Text("Resources/Counter/Label"), std::to_string(owned - cost));
    Photograph("deployment-headless.png");

    // Deploy: the screen closes, bar and currency hide, the hologram shrinks with the zoom,
    // then the loading screen takes the game to the mission with the squad as the current run.
    const std::size_t beforeDeploy = Mark();
    ClickOn(window->LaunchButton()->GetGameObject());
    EXPECT_EQ(window->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(Hub("Nav")->ActiveInHierarchy());
    EXPECT_FALSE(Hub("Resources")->ActiveInHierarchy());
    EXPECT_THAT(OneShots(beforeDeploy), ::testing::Contains(std::string(Hub::StarholdSectorMission::kLaunchSound)));
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned - cost) << "charged once";
    const auto run = hub->currentDeployment;
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->troops.size(), 2u);
    EXPECT_EQ(run->troops[0], dressed);
    EXPECT_EQ(run->Mission(), mission->mission);
    EXPECT_EQ(dressed->statistics->statDeployments, 1);
    // The ship's ambience starts fading out 2 s after the launch, then the loading screen.
    const auto ambienceFading = [&] {
        const auto& calls = Recorder().Calls();
        return std::any_of(calls.begin() + static_cast<std::ptrdiff_t>(beforeDeploy), calls.end(), [](const AudioCall& call) {
            return call.kind == AudioCall::Kind::Volume && call.path == kAmbience && call.volume < 1.0f;
        });
    };
    TickSeconds(1.8f);
    EXPECT_FALSE(ambienceFading());
    EXPECT_NE(&GameStateConfig::Current(), &GameStateConfig::dungeon);
    TickSeconds(0.4f);
    EXPECT_TRUE(ambienceFading());
    ASSERT_GE(TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 300), 0);
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned - cost);
    EXPECT_EQ(SaveManager::Get()->dataStarhold->currentDeployment, run);
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
}

// Back from a run: the developer's report test (a developer run only) makes up the run's results
// and brings the game straight back to the ship, where the hub comes up locked behind the report;
// confirming pays it, each canticle the run earned is announced once, the hub unlocks and the
// campaign is autosaved.
TEST_F(HubRoadTest, BackFromARunTheReportPaysAndTheHubAutosaves)
{
    ArriveOnTheShip();
    auto* hub = SaveManager::Get()->dataStarhold.get();
    ASSERT_FALSE(hub->team->forgewrightsData.empty());
    const auto commander = hub->team->forgewrightsData[0];
    const std::size_t ownedCanticles = hub->canticles->owneds.size();

    ClickOn(Hub("MissionScreen/Givers/Archivist"));
    TickSeconds(1.0f);
    ClickOn(Hub("MissionScreen/Detail/Content/Deploy"));
    TickSeconds(1.0f);
    Hub::UIStarholdWindowDeployment* window =
        Hub("MissionScreen")->GetComponent<Hub::UIStarholdWindowMission>()->DeploymentWindow();
    window->debug = true;
    GameConfig::DEVELOPER_RUN = true;
    ClickOn(window->Portraits()[0]->GetGameObject());
    ClickOn(window->LaunchButton()->GetGameObject());
    const auto run = hub->currentDeployment;
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->stats, nullptr) << "the results are made up";
    const int afterCharge = Hub::StarholdConfig::ResourceDataOwned();

    // Straight back to the ship: the hub is rebuilt and comes up locked behind the report.
    ASSERT_GE(TickUntil([&] { return Hub::StarholdManager::instance.Get() == nullptr; }, 120), 0);
    ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && Hub::StarholdManager::instance.Get(); }, 300), 0);
    auto* report = Find("StarholdUITablet", "Windows/WindowReward")->GetComponent<Hub::UIStarholdRewardWindow>();
    ASSERT_GE(TickUntil([&] { return report->IsOpen(); }, 300), 0);
    EXPECT_TRUE(Hub::UIStarhold::IsLocked());
    TickSeconds(30.0f);
    // Confirming pays the run once and the counter shows the total.
    report->Validate();
    Tick(2);
    // A won run's objective first, then the currency collected, the troops, the enemies and the
    // commanders, the owned amount never going below 0.
    int expected = afterCharge;
    if (run->missionState == Hub::Deployment::MISSION_STATE::SUCCESS) expected += run->GetObjectiveReward();
    for (const int part : {run->dataEarned, run->GetTroopsReward(), run->GetVexilsReward(), run->GetForgewrightsReward()}) {
        expected = std::max(0, expected + part);
    }
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), expected);
    // One announcement per canticle the run's statistics earned, then the hub unlocks.
    auto* unlock = Find("StarholdUITablet", "Windows/WindowCanticleUnlock")->GetComponent<Hub::UIWindowCanticleUnlock>();
    std::size_t announced = 0;
    for (int quiet = 0; quiet < 150;) {
        if (unlock->IsOpen()) {
            ++announced;
            quiet = 0;
            TickSeconds(0.5f);
            unlock->BtnValidate();
            TickSeconds(1.0f);
            continue;
        }
        Tick();
        ++quiet;
    }
    EXPECT_FALSE(Hub::UIStarhold::IsLocked());
    EXPECT_EQ(announced, hub->canticles->owneds.size() - ownedCanticles);
    EXPECT_EQ(hub->currentDeployment, nullptr);
    EXPECT_EQ(hub->deployments.back(), run);
    TickSeconds(1.0f);
    EXPECT_EQ(Text("Resources/Counter/Label"), std::to_string(Hub::StarholdConfig::ResourceDataOwned()));
    // The campaign's autosave is written into the first autosave slot.
    EXPECT_TRUE(fs::is_regular_file(Saves() / "-500" / "SaveState.sav"));
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
}

TEST_F(HubRoadTest, AShipTutorialShowsItsPopupAndItsContinueGivesTheShipBack)
{
    using Brasswick::GameSystems::Contexts::GameContextSystem;
    ArriveOnTheShip();
    // A campaign that has not met the team's tutorial yet.
    SaveManager::Get()->dataStarhold->story->tutoHubTeam = std::make_shared<Saves::SaveDataStarholdStory::TutorialState>(false);
    const std::string contexts = GameContextSystem::GetLogStringContexts();
    GameObject* popup = Find("StarholdUITablet", "TutorialPopups/TutoStoryPopup/Popup/View/Box");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ActiveInHierarchy());

    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.0f);
    ASSERT_TRUE(popup->ActiveInHierarchy()) << "the team's tutorial is not on screen";
    // The line is typed out; the player reads it whole.
    const std::string line = Brasswick::Engine::LocalizationManager::Translate("Story/TutoHubTeam");
    const Label* text = popup->FindChild("Text")->GetComponent<Label>();
    ASSERT_GE(TickUntil([&] { return text->Text() == line; }, 300), 0) << text->Text();
    EXPECT_FALSE(popup->FindChild("Name")->GetComponent<Label>()->Text().empty()) << "the speaker's name";
    EXPECT_NE(GameContextSystem::GetLogStringContexts(), contexts) << "the popup has its own layer";
    const auto rect = popup->Parent()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.Center().x, 640.0f, 2.0f);
    EXPECT_NEAR(rect.Center().y, 360.0f, 2.0f);
    Photograph("hub-tutorial-headless.png");

    // Its continue: a first click may still finish the line's last beat, the next one closes it.
    for (int click = 0; click < 3 && Cindral::UI::UITutoStoryManager::Instance->InProgress(); ++click) {
        ClickOn(popup->Parent()->FindChild("Continue"));
    }
    Tick(2);
    EXPECT_FALSE(popup->ActiveInHierarchy());
    EXPECT_FALSE(Cindral::UI::UITutoStoryManager::Instance->InProgress());
    EXPECT_TRUE(SaveManager::Get()->dataStarhold->story->tutoHubTeam->isEnded);
    // The ship answers again: back to the missions.
    ClickOn(Hub("Nav/Mission"));
    TickSeconds(1.0f);
    EXPECT_TRUE(Hub("MissionScreen")->ActiveInHierarchy());
    EXPECT_EQ(Rollovers(), std::vector<std::string>{"Mission"});
    // Read once: the team again shows nothing.
    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.0f);
    EXPECT_FALSE(popup->ActiveInHierarchy());
}

// An ironman campaign started with the tutorial skipped, the game closed on the ship and started
// again: Continue offers that campaign and brings back the ship with its interface (the missions
// up, the bar answering, no tutorial of the introduction waiting), as the slot on disk keeps the
// skip.
TEST_F(HubRoadTest, AnIronmanCampaignWithTheTutorialSkippedIsContinuedOnTheShip)
{
    StartMenu(ControllerManager::CONTROLLER_TYPE::MOUSE);
    ClickOn(Entry("NewGame"));
    Tick(2);
    ClickOn(Menu("WindowNewGame/Ironman"));
    ClickOn(Menu("WindowNewGame/SkipTutorial"));
    ASSERT_TRUE(Menu("WindowNewGame/Ironman")->GetComponent<Toggle>()->IsOn());
    ClickOn(Menu("WindowNewGame/Confirm"));
    ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && Hub("MissionScreen")->ActiveInHierarchy(); }), 0);
    ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 30), 0);
    const int slot = SaveManager::Get()->data.index;
    const int owned = Hub::StarholdConfig::ResourceDataOwned();
    const std::size_t commanders = SaveManager::Get()->dataStarhold->team->forgewrightsData.size();

    CloseGame();
    StartMenu(ControllerManager::CONTROLLER_TYPE::MOUSE);
    ASSERT_TRUE(ContinueShown()) << "the campaign is offered";
    ClickOn(Entry("Continue"));
    ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && Hub::StarholdManager::instance.Get(); }, 600), 0) << log.Text();
    ASSERT_GE(TickUntil([&] { return Hub("MissionScreen")->ActiveInHierarchy() && !LoadingShown(); }, 300), 0)
        << "the ship came back without its interface; " << log.Text();
    Brasswick::Engine::Log::SetEnabled(true);
    ASSERT_NE(SaveManager::Get(), nullptr);
    EXPECT_EQ(SaveManager::Get()->data.index, slot);
    EXPECT_TRUE(SaveManager::Get()->dataStarhold->story->IsIntroTutorialEnded());
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned);
    EXPECT_EQ(SaveManager::Get()->dataStarhold->team->forgewrightsData.size(), commanders);
    // The bar answers.
    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.0f);
    EXPECT_EQ(Rollovers(), std::vector<std::string>{"Team"});
}

} // namespace
} // namespace Cindral::Boot::MenuTests
