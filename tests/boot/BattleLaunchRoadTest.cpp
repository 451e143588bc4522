// From the map into a battle and back, as the player sees it: a new campaign's first mission
// launched from the ship with a commander and a troop, the tomb at rest, then a fight: an
// event's fight started as its fight choice starts it, or the objective's fight room reached
// room by room by clicks, whose event launches its battle; in the shipped room
// "Sethnar_Fight_01": the loading screen and the room beside the exploration, the deployment,
// the troop when the side can pay for it, the battle started, then played by clicks to its
// victory or, with a squad the content leaves at 1 health, to its defeat. A won battle brings
// the map back; a lost one ends the mission on its failure panel and goes back to the ship; a
// won one that completes the mission shows its success panel and the ship's report shows the
// run. The shipped boot, menu, hub, mission and battle scenes on a copy of the shipped content.

#include "MissionRoadFixture.h"

#include "platform/render/Material.h"
#include "tasks/events/DungeonEventDialog.h"
#include "ui/battle/UIPostFXBattle.h"

#include <cstdlib>
#include <filesystem>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;

class BattleLaunchRoadTest : public MissionRoadFixture {};

// Photographs the screen once the battle transition has run for a second.
class TransitionPhoto : public Brasswick::Engine::Component {
public:
    std::filesystem::path file;
    double startedAt = -1.0;
    float fadeAtShot = -1.0f;
    bool taken = false;

protected:
    void Update() override
    {
        if (taken) return;
        auto* transition = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIPostFXBattle>();
        if (!transition || !transition->Material() || !transition->IsDrawn()) return;
        const double now = Brasswick::Engine::Time::TimeSinceStartup();
        if (startedAt < 0.0) startedAt = now;
        if (now - startedAt < 1.0 - 1e-4) return;
        fadeAtShot = transition->Material()->GetFloat(Dungeon::UI::UIPostFXBattle::kFade);
        Brasswick::Engine::Application::Current()->Render().CaptureScreenshotTo(file);
        taken = true;
    }
};

// What is tested: the map blending into the fight, as the player sees it a second into the 2 s
// transition. Actions: the first mission launched and at rest; the squad walked to its first
// fight by clicks. Expected: the transition's pass on screen over the map with "Fade" halfway, the
// photo battle-transition-headless.png written, and the deployment reached after it.
TEST_F(BattleLaunchRoadTest, TheMapBlendsIntoTheFightBehindTheTransition)
{
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();
    auto* transition = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIPostFXBattle>();
    ASSERT_NE(transition, nullptr);
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const std::filesystem::path into = wanted && *wanted ? std::filesystem::path(wanted) : std::filesystem::temp_directory_path() / "cindral-shots";
    std::filesystem::create_directories(into);
    auto* photo = transition->GetGameObject()->GetScene()->CreateGameObject("TransitionPhoto")->AddComponent<TransitionPhoto>();
    photo->file = into / "battle-transition-headless.png";
    std::filesystem::remove(photo->file);
    ReachTheDeployment(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(photo->taken) << "the transition never ran a second";
    EXPECT_NEAR(photo->fadeAtShot, 0.5f, 0.03f);
    EXPECT_TRUE(std::filesystem::exists(photo->file));
    EXPECT_NE(Deployment(), nullptr);
}

// What is tested: the fight launched from the map, deployed, won, and the way back.
// Actions: the guards' "engage" taken on the way, the battle deployed and played by clicks, then
// the victory page's "move on".
// Expected: the room scene loads beside the exploration and the launched battle waits at its
// deployment (enemies on the room's markers, the commander on a spawn cell, the turn order up,
// the exploration music stopped); a troop placed and the battle started and won; back on the
// map the event's victory page opens on a clean panel with the fight's currency line alone, paid
// to the side; once moved on, the room scene is gone, the squad waits inactive in "Exploration"
// out of sight, the map is back at rest with one autosave and the idle refresh run.
TEST_F(BattleLaunchRoadTest, AnEventsFightIsLaunchedDeployedWonAndTheMapComesBack)
{
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();
    const std::size_t mark = Mark();

    ReachTheDeployment(false);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Loaded("Sethnar_Fight_01"));
    EXPECT_TRUE(Loaded("Exploration")) << "the room loads beside the exploration";
    ASSERT_NE(BattleManager::room, nullptr);
    EXPECT_TRUE(BattleManager::InBattle());
    int drawn = 0;
    for (Dungeon::Entities::AreaSpawnEnemy* marker : Config::Search::AreaSpawnEnemies.GetAll()) {
        drawn += marker ? static_cast<int>(marker->GetGameObject()->ChildCount()) : 0;
    }
    EXPECT_GT(drawn, 0) << "the room's markers drew enemies";
    for (Dungeon::Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        if (!Dungeon::Entities::INodeExtensions::IsForgewright(unit)) continue;
        EXPECT_NE(unit->GetGridNode(), nullptr) << "the commander stands on a cell";
    }
    EXPECT_FALSE(BattleManager::turnManager->GetTurnEntities().empty()) << "the order is built";

    DeployAndStart();
    if (HasFatalFailure()) return;
    // The troop waits for the cognition points it costs: placed when the side could pay.
    if (offered) {
        ASSERT_NE(placed, nullptr);
        EXPECT_TRUE(dynamic_cast<Dungeon::Entities::INodeControllable*>(placed)->IsActive());
    }

    const auto autosavesBefore = SaveManager::GetAutoSaveStates().size();
    now = now + TimeSpan::FromSeconds(3600);
    const auto returnedAt = now;
    PlayTheBattle();
    if (HasFatalFailure()) return;
    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::VICTORY);
    const int dataBefore = DungeonManager::GetCindral()->GetNodePlayerData()->resourceData;

    // The way back opens the guards' victory page, its reward paid.
    ASSERT_GE(TickUntil([&] {
        ReadWhatIsShown();
        return Dungeon::UI::UIExploEvent::isDisplayed && !RewardLines().empty();
    }, 2400), 0) << "the victory page never came; " << BlackboxManager::LogTasks();
    TickSeconds(1.5f);
    Dungeon::Entities::INodeDungeonEvent* event = DungeonManager::dungeonEvent;
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetDungeonEvent()->name, "DungeonEvent_Fight");
    ASSERT_NE(event->GetEventDialog(), nullptr);
    EXPECT_EQ(event->GetEventDialog()->id, Dungeon::Exploration::DungeonEventDialog::ID::A) << "the victory page";
    // A clean panel: the fight's currency line alone, paid.
    ExpectTheCurrencyLineAlone(dataBefore);
    if (HasFatalFailure()) return;
    Photograph("battle-victory-page-headless.png");
    GameObject* moveOn = Choice("Events/Fight_MoveOn");
    ASSERT_NE(moveOn, nullptr) << "the victory page offers the way on";
    ClickOn(moveOn);

    // At rest again once the way back has played out.
    ASSERT_GE(TickUntil([] { return Resting() && BlackboxManager::GetTimeline()->IsEmpty(); }, 2400), 0)
        << "the map never came back";

    EXPECT_FALSE(Loaded("Sethnar_Fight_01")) << "the room scene is unloaded";
    EXPECT_FALSE(BattleManager::InBattle());
    for (Dungeon::Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        auto* object = dynamic_cast<Brasswick::Engine::Component*>(unit)->GetGameObject();
        EXPECT_EQ(object->GetScene()->Name(), "Exploration") << object->Name();
        EXPECT_FALSE(dynamic_cast<Dungeon::Entities::INodeControllable*>(unit)->IsActive()) << object->Name();
        EXPECT_GT(object->GetTransform().Position().x, 9000.0f) << object->Name() << " waits out of sight";
    }
    EXPECT_TRUE(DungeonManager::go.Get()->ActiveInHierarchy()) << "the map is shown";
    int written = 0;
    for (const auto& state : SaveManager::GetAutoSaveStates()) {
        if (state && state->data.dateUpdated == returnedAt) ++written;
    }
    EXPECT_EQ(written, 1) << "one autosave on the way back (" << autosavesBefore << " before)";
    EXPECT_TRUE(Shot("event:/UI/", mark) || Played("event:/Music/", mark));
}


class BattleEndRoadTest : public BattleLaunchRoadTest, public ::testing::WithParamInterface<bool> {};

// What is tested: the objective's fight room reached across the tomb and its battle lost, or a
// fight won that completes the mission, each to the ship.
// Expected: the end panel with the mission's failure or success text waits for continue; then
// the mission goes back to the ship with the run recorded as failed or as a success, and the
// ship's report opens on it. (The victory's achievements are told in the return's own tests:
// this road's platform has no signed-in store to keep them.)
TEST_P(BattleEndRoadTest, ALostOrAMissionWinningBattleEndsTheMissionOnItsPanelAndTheShipReportsTheRun)
{
    const bool win = GetParam();
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();
    // Lost: the first fight reached across the tomb, the shipped squad never striking back.
    // Won: every fight on the way to the objective's room, then the objective's own.
    PlayToTheMissionsEnd(win);
    if (HasFatalFailure()) return;
    EXPECT_EQ(BattleManager::battleData->state, win ? BattleManager::STATE::VICTORY : BattleManager::STATE::DEFEAT);
    const auto deployment = SaveManager::Get()->dataStarhold->currentDeployment;
    ASSERT_NE(deployment, nullptr);
    TickSeconds(2.0f);
    EXPECT_TRUE(EndPanelShown()) << "the panel waits for continue";
    EXPECT_EQ(EndPanelText(), I2LocalizationManager::TranslateAndFormat(win ? mission->missionSuccess : mission->missionFail));
    ClickOn(EndPanelContinue());
    ASSERT_TRUE(BackOnTheShip()) << log.Text();
    EXPECT_EQ(deployment->missionState, win ? Hub::Deployment::MISSION_STATE::SUCCESS : Hub::Deployment::MISSION_STATE::FAILED);
    auto* report = Find("StarholdUITablet", "Windows/WindowReward")->GetComponent<Hub::UIStarholdRewardWindow>();
    ASSERT_GE(TickUntil([&] { return report->IsOpen(); }, 600), 0) << "the report shows the run";
}

INSTANTIATE_TEST_SUITE_P(LostOrWon, BattleEndRoadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "MissionWon" : "Lost"; });

} // namespace
} // namespace Cindral::Boot::MenuTests
