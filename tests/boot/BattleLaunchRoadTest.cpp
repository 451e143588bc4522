// From the map into a battle and back, as the player sees it: a new campaign's first mission
// launched from the ship with a commander and a troop, the tomb at rest, then an event's fight
// started as the fight choice starts it, in the shipped room "Sethnar_Fight_01": the loading
// screen and the room beside the exploration, the battle launched up to the deployment, a troop
// placed, the battle started, then played by clicks to its victory or, with a squad the content
// leaves at 1 health, to its defeat. A won battle brings the map back; a lost one
// ends the mission on its failure panel and goes back to the ship; a won one that completes the
// mission shows its success panel and the ship's report shows the run. The shipped boot, menu,
// hub, mission and battle scenes on a copy of the shipped content.

#include "BattlePlayFixture.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/StarholdManager.h"
#include "blackbox/Timeline.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplateData.h"
#include "tasks/exploration/TaskExploLaunchBattle.h"
#include "tasks/interactive/AreaSpawnDataMb.h"
#include "tasks/interactive/AreaSpawnEnemy.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployEntry.h"
#include "ui/mission/UIExploEventEnd.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;

class BattleLaunchRoadTest : public BattlePlayFixture {
protected:
    BattleLaunchRoadTest() { UseShippedScene("Sethnar_Fight_01"); }

    // The first giver's mission with its first commander (armed by its definition) and one
    // troop, launched; true once the tomb stands at rest with its lines read.
    bool LaunchAndRest()
    {
        auto* hub = SaveManager::Get()->dataStarhold.get();
        Hub::UIStarholdWindowDeployment* window = OpenTheFirstDeployment();
        if (!window || !window->missionData) return false;
        mission = window->missionData->mission;
        ClickOn(window->Portraits().at(0)->GetGameObject());
        if (window->TroopSlots().empty()) return false;
        window->TroopSlots()[0]->Add();
        Tick(2);
        run = hub;
        ClickOn(window->LaunchButton()->GetGameObject());
        if (TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 300) < 0) return false;
        if (TickUntil([&] { return Loaded("Exploration") && DungeonManager::map != nullptr; }, 600) < 0) return false;
        if (TickUntil([] { return StoryShown(); }, 900) < 0) return false;
        ReadTheStory();
        return TickUntil([] { return Resting(); }, 300) >= 0;
    }

    // The fight of an event, started as its fight choice starts it. The side comes with the
    // cognition points an earlier event gave it, enough for the troop.
    void LaunchTheFight()
    {
        DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint = 5;
        const auto roomData = Named<Dungeon::Exploration::RoomData>("Sethnar_Fight_01");
        ASSERT_NE(roomData, nullptr);
        BlackboxManager::StartCleanTask(std::make_shared<Dungeon::Exploration::Tasks::TaskExploLaunchBattle>(
            mission, roomData, Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1,
            Dungeon::Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1, nullptr));
    }

    // Launched up to the deployment, the tutorials on the way read; the battle's units noted.
    void ReachTheDeployment()
    {
        LaunchTheFight();
        ASSERT_GE(TickUntil([&] {
            if (PopupShown()) ReadThePopup();
            return Deployment() != nullptr && !LoadingShown();
        }, 1800), 0) << "the deployment never came";
        TickSeconds(1.0f);
        if (PopupShown()) ReadThePopup();
    }

    // The troop on the bar clicked, then a free cell of the spawn areas in view, then Start
    // battle; the battle's start tutorials read, the first player's turn waits.
    void DeployTheTroopAndStart()
    {
        auto deployment = Deployment();
        ASSERT_NE(deployment, nullptr);
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
        ASSERT_NE(bar, nullptr);
        Dungeon::Entities::INodePlayable* troop = nullptr;
        for (auto* entry : bar->GetEntries()) {
            if (entry->Unit() && !Dungeon::Entities::INodeExtensions::IsForgewright(entry->Unit())) troop = entry->Unit();
        }
        ASSERT_NE(troop, nullptr) << "the troop is offered";
        ClickOn(bar->EntryOf(troop)->GetGameObject());
        Tick(30);
        ASSERT_EQ(deployment->GetSelectedPlayable(), troop);
        Dungeon::Grids::GridNode* free = nullptr;
        for (Dungeon::Grids::GridNode* cell : deployment->GetAvailableGridNodes()) {
            const glm::vec2 screen = cell ? ScreenOf(cell->Position()) : glm::vec2(-1.0f);
            if (cell && cell->Walkable() && screen.x > 200.0f && screen.x < 1080.0f && screen.y > 150.0f && screen.y < 560.0f) {
                free = cell;
                break;
            }
        }
        ASSERT_NE(free, nullptr) << "a free spawn cell in view";
        ClickAt(ScreenOf(free->Position()));
        Tick(60);
        EXPECT_EQ(troop->GetGridNode(), free) << "the troop stands where it was placed";
        placed = troop;
        ClickOn(bar->StartButton()->GetGameObject());
        ASSERT_GE(TickUntil([] { return Deployment() == nullptr; }, 600), 0) << "the battle never started";
        ASSERT_TRUE(PlayUntilThePlayersChoice()) << "no player's turn came; " << NameOf(TurnUnit()) << " points "
            << DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint << " " << BlackboxManager::LogTasks();
    }

    // The objective's events ended: the next won battle completes the mission.
    void CompleteTheObjective() const
    {
        const auto objective = std::dynamic_pointer_cast<Hub::ObjectiveCompleteSpecificsEvents>(
            mission->primaryObjective ? mission->primaryObjective->GetObjective() : nullptr);
        ASSERT_NE(objective, nullptr);
        for (Dungeon::Entities::INodeDungeonEvent* node : DungeonManager::map->GetAllEvents()) {
            const auto event = node ? node->GetDungeonEvent() : nullptr;
            const auto& listed = objective->dungeonEvents;
            if (event && std::find(listed.begin(), listed.end(), event) != listed.end()) node->SetIsEnded(true);
        }
    }

    bool BackOnTheShip()
    {
        return TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::meta && Loaded("StarholdUITablet") &&
                                      Hub::StarholdManager::instance.Get(); }, 1500) >= 0;
    }
    GameObject* EndPanelContinue() const { return Mission("Screens/ExploEventEnd/Dialog/Actions/Continue"); }
    bool EndPanelShown() const
    {
        const GameObject* panel = Mission("Screens/ExploEventEnd/Dialog");
        return panel && panel->ActiveInHierarchy();
    }
    std::string EndPanelText() const
    {
        const GameObject* text = Mission("Screens/ExploEventEnd/Dialog/Page/Description");
        const Label* label = text ? text->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }

    std::shared_ptr<Hub::Mission> mission;
    Saves::SaveDataStarhold* run = nullptr;
    Dungeon::Entities::INodePlayable* placed = nullptr;

    // The commanders and troops of the content left with 1 health: the tomb's units win.
    void MakeTheSquadWeak() const
    {
        for (const auto& file : std::filesystem::directory_iterator(Content() / "definitions/entities")) {
            const std::string name = file.path().filename().string();
            if (name.rfind("Forgewright_", 0) != 0 && name.rfind("Troop_", 0) != 0) continue;
            std::ifstream in(file.path());
            nlohmann::json unit = nlohmann::json::parse(in);
            unit["life"] = {{"hpMax", 1}, {"hp", 1}};
            WriteContent("definitions/entities/" + name, unit.dump(2));
        }
    }
};

// What is tested: the fight launched from the map, deployed, won, and the way back.
// Expected: the room scene loads beside the exploration and the launched battle waits at its
// deployment (enemies on the room's markers, the commander on a spawn cell, the turn order up,
// the exploration music stopped); a troop placed and the battle started and won, the room scene
// goes, the squad waits inactive in "Exploration" out of sight, the map is back at rest with one
// autosave and the idle refresh run.
TEST_F(BattleLaunchRoadTest, AnEventsFightIsLaunchedDeployedWonAndTheMapComesBack)
{
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();
    const std::size_t mark = Mark();

    ReachTheDeployment();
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

    DeployTheTroopAndStart();
    if (HasFatalFailure()) return;
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(dynamic_cast<Dungeon::Entities::INodeControllable*>(placed)->IsActive());

    const auto autosavesBefore = SaveManager::GetAutoSaveStates().size();
    now = now + TimeSpan::FromSeconds(3600);
    const auto returnedAt = now;
    PlayTheBattle();
    if (HasFatalFailure()) return;
    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::VICTORY);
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

// What is tested: a lost battle, and a won one that completes the mission, each to the ship.
// Expected: the end panel with the mission's failure or success text waits for continue; then
// the mission goes back to the ship with the run recorded as failed or as a success, and the
// ship's report opens on it. (The victory's achievements are told in the return's own tests:
// this road's platform has no signed-in store to keep them.)
TEST_P(BattleEndRoadTest, ALostOrAMissionWinningBattleEndsTheMissionOnItsPanelAndTheShipReportsTheRun)
{
    const bool win = GetParam();
    if (!win) MakeTheSquadWeak();
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();
    ReachTheDeployment();
    if (HasFatalFailure()) return;
    DeployTheTroopAndStart();
    if (HasFatalFailure()) return;
    const auto deployment = SaveManager::Get()->dataStarhold->currentDeployment;
    ASSERT_NE(deployment, nullptr);
    if (win) CompleteTheObjective();
    // Lost: the weak squad does not fight back.
    PlayTheBattle(win);
    if (HasFatalFailure()) return;
    EXPECT_EQ(BattleManager::battleData->state, win ? BattleManager::STATE::VICTORY : BattleManager::STATE::DEFEAT);
    ASSERT_GE(TickUntil([&] { return EndPanelShown(); }, 2400), 0) << "the end panel never showed";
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
