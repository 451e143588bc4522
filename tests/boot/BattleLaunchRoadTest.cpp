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
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventAction.h"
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
#include <map>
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

    // The room holds an event of the mission's primary objective.
    bool HoldsTheObjective(const Dungeon::Exploration::RoomTile& room) const
    {
        const auto objective = std::dynamic_pointer_cast<Hub::ObjectiveCompleteSpecificsEvents>(
            mission && mission->primaryObjective ? mission->primaryObjective->GetObjective() : nullptr);
        if (!objective || !room.GetRoomTileData()) return false;
        const auto& listed = objective->dungeonEvents;
        return std::any_of(room.GetRoomTileData()->nodeEvents.begin(), room.GetRoomTileData()->nodeEvents.end(), [&](auto* node) {
            const auto event = node ? node->GetDungeonEvent() : nullptr;
            return event && std::find(listed.begin(), listed.end(), event) != listed.end();
        });
    }
    // The next room on the shortest way from the squad's room to the nearest fight room (the
    // objective's or another), over the map's roads; null when there is none.
    Dungeon::Exploration::RoomTile* NextRoomTowardAFight(bool objective) const
    {
        using Dungeon::Exploration::RoomTile;
        const Dungeon::Exploration::Map* map = DungeonManager::map.get();
        RoomTile* from = map->GetRoom(DungeonManager::GetCindral()->GetNodePlayerData()->room.x,
                                      DungeonManager::GetCindral()->GetNodePlayerData()->room.y);
        if (!from) return nullptr;
        std::map<RoomTile*, RoomTile*> cameFrom{{from, nullptr}};
        std::vector<RoomTile*> queue{from};
        for (std::size_t head = 0; head < queue.size(); ++head) {
            RoomTile* room = queue[head];
            if (room != from && room->IsFight() && HoldsTheObjective(*room) == objective) {
                while (cameFrom[room] != from) room = cameFrom[room];
                return room;
            }
            for (Dungeon::Exploration::RoomConnection* road : map->GetRoomConnections()) {
                RoomTile* other = road->room1 == room ? road->room2 : road->room2 == room ? road->room1 : nullptr;
                if (other && !cameFrom.count(other)) {
                    cameFrom[other] = room;
                    queue.push_back(other);
                }
            }
        }
        return nullptr;
    }
    // The choice of the open dialog whose caption is that term, or null.
    static GameObject* Choice(const std::string& term)
    {
        auto* screen = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>();
        if (!screen) return nullptr;
        for (auto* action : screen->GetActions()) {
            if (action->GetInfo() && action->GetInfo()->name == term) return action->GetGameObject();
        }
        return nullptr;
    }
    // Room by room to the nearest fight (the objective's or another), as a player crosses the
    // tomb: the lit room on the way clicked, its door gone through, the lines and popups read,
    // until the fight's deployment.
    bool CrossToTheFight(bool objective)
    {
        for (int step = 0; step < 12; ++step) {
            const int rested = TickUntil([&] {
                if (PopupShown()) ReadThePopup();
                if (StoryShown()) ReadTheStory();
                return Resting() || Deployment() != nullptr;
            }, 1800);
            if (rested < 0) {
                ADD_FAILURE() << "step " << step << ": neither at rest nor deploying; " << BlackboxManager::LogTasks();
                return false;
            }
            if (Deployment() != nullptr) return true;
            Dungeon::Exploration::RoomTile* next = NextRoomTowardAFight(objective);
            if (!next) {
                ADD_FAILURE() << "step " << step << ": no fight room on the map";
                return false;
            }
            // The rest's input comes with its steps.
            TickUntil([] {
                const auto slots = Brasswick::Input::InputManager::GetAllContexts();
                return !slots.empty() && slots[0] && typeid(*slots[0]) == typeid(Dungeon::UI::InputContextExploIdle);
            }, 120);
            MoveMouseTo(ExplorationRoadTest::ScreenOf(*next));
            ClickAt(ExplorationRoadTest::ScreenOf(*next));
            if (TickUntil([] { return Dungeon::UI::UIExploEvent::isDisplayed; }, 120) < 0) {
                ADD_FAILURE() << "step " << step << ": the door's dialog did not open";
                return false;
            }
            TickSeconds(1.0f);
            GameObject* through = Choice("Events/OpenedDoor_GoThrough");
            if (!through) {
                ADD_FAILURE() << "step " << step << ": the door offers no way through";
                return false;
            }
            ClickOn(through);
            // The walk there, then whatever the room holds.
            const glm::vec2 goal = next->GetPosition();
            if (TickUntil([&] { return DungeonManager::GetCindral()->GetNodePlayerData()->room == goal || Deployment() != nullptr; }, 900) < 0) {
                ADD_FAILURE() << "step " << step << ": the squad never reached the room";
                return false;
            }
        }
        return Deployment() != nullptr;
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

    // The fight launched up to the deployment, by hand or, `crossing`, by reaching the nearest
    // fight room (the objective's or another) across the tomb; the tutorials on the way read.
    void ReachTheDeployment(bool crossing = false, bool objective = false)
    {
        if (crossing) {
            ASSERT_TRUE(CrossToTheFight(objective)) << log.Text();
        } else {
            LaunchTheFight();
        }
        ASSERT_GE(TickUntil([&] {
            if (PopupShown()) ReadThePopup();
            return Deployment() != nullptr && !LoadingShown();
        }, 1800), 0) << "the deployment never came";
        TickSeconds(1.0f);
        if (PopupShown()) ReadThePopup();
    }

    // The troop, when the bar offers it (the side has the cognition points it costs), clicked,
    // then a free cell of the spawn areas in view; then Start battle; the battle's start
    // tutorials read, the first player's turn waits.
    void DeployAndStart()
    {
        auto deployment = Deployment();
        ASSERT_NE(deployment, nullptr);
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
        ASSERT_NE(bar, nullptr);
        Dungeon::Entities::INodePlayable* troop = nullptr;
        for (auto* entry : bar->GetEntries()) {
            if (entry->Unit() && !Dungeon::Entities::INodeExtensions::IsForgewright(entry->Unit())) troop = entry->Unit();
        }
        offered = troop != nullptr;
        if (troop) PlaceTheTroop(*deployment, *bar, troop);
        if (HasFatalFailure()) return;
        ClickOn(bar->StartButton()->GetGameObject());
        ASSERT_GE(TickUntil([] { return Deployment() == nullptr; }, 600), 0) << "the battle never started";
        ASSERT_TRUE(PlayUntilThePlayersChoice()) << "no player's turn came; " << BlackboxManager::LogTasks();
    }
    void PlaceTheTroop(Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities& deployment, Dungeon::UI::UIBattleDeploy& bar,
                       Dungeon::Entities::INodePlayable* troop)
    {
        ClickOn(bar.EntryOf(troop)->GetGameObject());
        Tick(30);
        ASSERT_EQ(deployment.GetSelectedPlayable(), troop);
        Dungeon::Grids::GridNode* free = nullptr;
        for (Dungeon::Grids::GridNode* cell : deployment.GetAvailableGridNodes()) {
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
    bool offered = false;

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

    DeployAndStart();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(offered) << "the side can pay for the troop";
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

// What is tested: the objective's fight room reached across the tomb and its battle lost, or a
// fight won that completes the mission, each to the ship.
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
    // Lost: the objective's fight room reached across the tomb. Won: the fight launched by hand
    // with the objective's events ended, so that it completes the mission.
    ReachTheDeployment(!win, true);
    if (HasFatalFailure()) return;
    DeployAndStart();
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
