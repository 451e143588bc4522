// The four small tasks around a battle's end and its turns, on the shipped battle: leaving the
// battle for the exploration, refilling the cognition pickups, the reanimation countdown of a
// downed enemy and the kill-all objective's check.

#include "BattleRoadFixture.h"

#include "support/LeaveScenes.h"
#include "support/RoomObjects.h"

#include "blackbox/StepCameraCenter.h"
#include "framework/camera/CameraContainer.h"
#include "blackbox/StepFmodEventPlayOneShotDelayed.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/Mission.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "platform/core/LogType.h"
#include "platform/render/Camera.h"
#include "tasks/exploration/TaskDlcSchismarStartFromBattle.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"
#include "tasks/battle/IRoomItem.h"
#include "tasks/battle/TaskBattleKillAllEnemiesCheckState.h"
#include "tasks/battle/TaskBattleLeave.h"
#include "tasks/battle/TaskBattleRefillTacticalPoint.h"
#include "tasks/battle/TaskBattleRevive.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/TaskExploStartFromBattle.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDTacticalPointBarShow.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace BattleLeaveTests {

namespace E = Cindral::Dungeon::Entities;
using Texts = std::vector<std::string>;
using Cindral::Dungeon::Battle::Tasks::TaskBattleLeave;
using Cindral::Dungeon::Battle::Tasks::TaskBattleRefillTacticalPoint;
using Cindral::Dungeon::Battle::Tasks::TaskBattleRevive;
using STATE = Cindral::Dungeon::Exploration::Objective::STATE;

// A room item that says when it is switched off.
class NotingRoomItem : public Brasswick::Engine::Component,
                       public Cindral::Dungeon::Battle::IRoomItem,
                       public Cindral::Dungeon::Battle::IGroupRoomItemSearchable {
public:
    void BeforeActivate() override {}
    void Activate() override {}
    // Noted with whether the squad still takes part in the turns when the item goes off.
    void Deactivate() override
    {
        const bool squadActive = !squad.empty() && std::all_of(squad.begin(), squad.end(), [](const E::INodeControllable* unit) {
            return unit->IsActive();
        });
        Cindral::Dungeon::Blackbox::StandInCalls::Note("Deactivate " + GetGameObject()->Name() +
                                                       (squadActive ? " squad active" : " squad inactive"));
    }
    std::vector<E::INodeControllable*> squad;
};

class BattleLeaveTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        leave.Stage(*app, *room);
        DungeonManager::AddCindralPlayable(aldren);
        DungeonManager::AddCindralPlayable(drudge);
        lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShotDelayed>(
            [](const auto& step) { return step.GetItem(); });
    }
    void TearDown() override
    {
        DungeonManager::mission.reset();
        DungeonManager::cindralPlayables.clear();
        BattleRoadFixture::TearDown();
    }

    // Runs the task on the task manager to its end, then until the timeline has played. A leave
    // never comes back (it restarts the mission flow from a clean stack): it is over once the
    // return it starts has begun: the pack's return noted, or the exploration's sending the
    // squad away.
    void Play(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, bool restarts = false)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        const auto over = [this, done, restarts] {
            if (auto started = std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::Tasks::TaskDlcSchismarStartFromBattle>(
                    BlackboxManager::GetCurrentTask())) {
                packReturn = started;
            }
            return restarts ? packReturn != nullptr || SentAway() > 0 : *done;
        };
        ASSERT_TRUE(TickUntil(over, 600)) << "the task did not end";
        ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 600))
            << ::testing::PrintToString(lanes.Texts());
    }
    // The pack's return, once the leave has started it.
    std::shared_ptr<Cindral::Dungeon::Exploration::Tasks::TaskDlcSchismarStartFromBattle> packReturn;
    // How many units the exploration's return has sent to where bodies wait between battles.
    int SentAway() const
    {
        using Cindral::Dungeon::Exploration::Tasks::TaskExploStartFromBattle;
        int units = 0;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepINodeTeleport>()) {
            const auto* teleport = entry.As<Cindral::Dungeon::Timelines::StepINodeTeleport>();
            units += teleport && teleport->GetDestination() == glm::vec3(TaskExploStartFromBattle::kAwayPosition);
        }
        return units;
    }
    // The return of a battle not lost goes on to the exploration's rest, whose event refresh
    // finds no map here.
    bool BackToRest()
    {
        return TickUntil([this] {
            return log.Count(Brasswick::Engine::LogType::Warning, {"[TaskMapEventRefresh] no map"}) > 0;
        }, 600);
    }
    std::vector<E::NodeTacticalPointVexilArchive*> Pylons() const
    {
        std::vector<E::NodeTacticalPointVexilArchive*> pylons;
        for (E::INodeTacticalPointCollectable* held : Cindral::Config::Search::INodeTacticalPointCollectables.GetAll()) {
            if (auto* pylon = dynamic_cast<E::NodeTacticalPointVexilArchive*>(held)) pylons.push_back(pylon);
        }
        return pylons;
    }
    // The lane's steps: the waits with their seconds, the others by class.
    Texts LaneSteps(int lane) const
    {
        Texts steps;
        for (const auto& entry : lanes.Lane(static_cast<LAYER>(lane))) {
            steps.push_back(entry.kind == "StepWait" ? entry.Text() : entry.kind);
        }
        return steps;
    }

    LeaveScenes leave;
};

// What is tested: the whole leave of a won battle.
// Actions: a room item under the battle's root, the player's data holding the pack's third
// template and start position and a kill target; leave.
// Expected: the room item is switched off before the units, both units inactive and moved into
// "Exploration"; the battle's scene root switched off, so its camera no longer picks what the
// mouse points at; the turn order cleaned; the pack fields back to their first values; the targets
// cleared; the room scene unloaded and "Exploration" active; the battle room unset; then only
// the exploration's return runs, given the record.
TEST_F(BattleLeaveTest, LeavingAWonBattleTakesTheSquadBackToTheExploration)
{
    BattleManager::go->CreateChild("Gate")->AddComponent<NotingRoomItem>()->squad = {aldren, drudge};
    BattleManager::battleData = std::make_shared<Cindral::Dungeon::Exploration::BattleData>();
    BattleManager::battleData->state = BattleManager::STATE::VICTORY;
    auto data = DungeonManager::GetCindral()->GetNodePlayerData();
    data->dlcSchismarTemplate = Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_3;
    data->dlcSchismarStartPosition = Cindral::Dungeon::Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_3;
    data->AddTargetToKill(Brasswick::Engine::Guid::New());
    ASSERT_FALSE(turnManager->GetTurnEntities().empty());
    for (E::INodeControllable* unit : std::vector<E::INodeControllable*>{aldren, drudge}) unit->SetActive(true);
    Brasswick::Engine::Camera* battleCamera = BattleManager::ContainerCamera()->mainCamera.Get();
    ASSERT_EQ(Brasswick::Engine::Camera::Main(), battleCamera) << "the battle's camera is the main one while it lasts";

    Play(std::make_shared<TaskBattleLeave>(), true);

    EXPECT_EQ(StandInNotes::Notes({"Deactivate", "TaskDlc"}), (Texts{"Deactivate Gate squad active"}));
    EXPECT_EQ(SentAway(), 2) << "the exploration's return sends the squad away";
    EXPECT_TRUE(BackToRest()) << "a won battle is no defeat";
    for (E::INodeControllable* unit : std::vector<E::INodeControllable*>{aldren, drudge}) {
        EXPECT_FALSE(unit->IsActive());
        auto* object = unit->Get()->GetGameObject();
        EXPECT_EQ(object->GetScene(), leave.exploration) << object->Name();
        EXPECT_EQ(object->Parent(), nullptr);
    }
    EXPECT_FALSE(BattleManager::go->ActiveSelf()) << "the battle's scene root is switched off";
    EXPECT_NE(Brasswick::Engine::Camera::Main(), battleCamera) << "the battle's camera no longer picks for the map";
    EXPECT_TRUE(turnManager->GetTurnEntities().empty()) << "the battle's globals are cleaned";
    EXPECT_EQ(data->dlcSchismarTemplate, Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1);
    EXPECT_EQ(data->dlcSchismarStartPosition,
              Cindral::Dungeon::Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1);
    EXPECT_FALSE(data->HasTargetsToKill());
    EXPECT_FALSE(app->Scenes().IsLoaded(LeaveScenes::ROOM));
    EXPECT_EQ(app->Scenes().GetActiveScene(), leave.exploration);
    EXPECT_FALSE(BattleManager::InBattle());
    Texts shown;
    for (const auto& entry : lanes.Lane(LAYER::DEFAULT)) {
        for (const char* kind : {"StepUIPostFXMatrix", "StepUILoadingShow", "StepCameraBounds", "StepWait", "StepUILoadingHide"}) {
            if (entry.kind == kind) shown.push_back(entry.kind == "StepWait" ? entry.Text() : entry.kind);
        }
    }
    EXPECT_EQ(shown, (Texts{"StepUIPostFXMatrix", "StepUILoadingShow", "StepCameraBounds", "StepWait 1.5",
                            "StepUILoadingHide", "StepUIPostFXMatrix"}))
        << "the transition and the loading screen over the leave, the exploration shown after 1.5 s";
}

// What is tested: the second content pack's mission and a leave with nothing to leave.
// Actions: leave a pack mission's battle; then leave with neither battle room nor record.
// Expected: the pack keeps its room scene and restarts through its own return, given the
// record and the room; without room and record each is named in an error and the mission flow
// restarts all the same, with no record.
TEST_F(BattleLeaveTest, ThePacksMissionKeepsItsRoomAndALeaveWithoutRoomOrRecordStillRestarts)
{
    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    DungeonManager::mission->isDlcSchismar = true;
    BattleManager::battleData = std::make_shared<Cindral::Dungeon::Exploration::BattleData>();
    BattleManager::battleData->state = BattleManager::STATE::DEFEAT;
    Play(std::make_shared<TaskBattleLeave>(), true);
    ASSERT_NE(packReturn, nullptr);
    ASSERT_NE(packReturn->GetBattleData(), nullptr);
    EXPECT_EQ(packReturn->GetBattleData()->state, BattleManager::STATE::DEFEAT);
    EXPECT_EQ(packReturn->GetRoom(), room);
    EXPECT_EQ(SentAway(), 0) << "not the exploration's return";
    EXPECT_TRUE(app->Scenes().IsLoaded(LeaveScenes::ROOM)) << "the pack's room scene stays";
    EXPECT_FALSE(BattleManager::InBattle());

    DungeonManager::mission.reset();
    BattleManager::battleData = nullptr;
    packReturn = nullptr;
    StandInCalls::Clear();
    log.entries.clear();
    Play(std::make_shared<TaskBattleLeave>(), true);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TaskBattleLeave", "no battle room"}), 1) << log.Text();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TaskBattleLeave", "battleData"}), 1) << log.Text();
    EXPECT_EQ(packReturn, nullptr);
    EXPECT_EQ(SentAway(), 2) << "the exploration's return runs";
    EXPECT_TRUE(BackToRest()) << "without a record it is no defeat";
    EXPECT_TRUE(app->Scenes().IsLoaded(LeaveScenes::ROOM)) << "no room, nothing unloaded";
}

// What is tested: the refill of the room's pickups, shown or at once.
// Actions: per row, empty some pickups (a third added to the room's two pylons); refill.
// Expected: the depleted ones back at their maximum, each refreshed on its own interactive lane
// after 0.3 s more than the one before, with the effect when shown; shown, three are framed and
// the framing ends after the 1 s pause, one is centred (tolerance 2) with no framing end;
// instant: no camera, pause or effect; all full: nothing at all.
TEST_F(BattleLeaveTest, TheRefillFillsTheDepletedPickupsOneAfterAnother)
{
    auto* third = RoomObjects::Store(*scene, "Pylon C", 10);
    ContentUnits::Place(*third, At({3, 3}));
    third->RefreshSearch();
    const auto pylons = Pylons();
    ASSERT_EQ(pylons.size(), 3u);
    struct Row {
        const char* name;
        int emptied;
        bool instant;
        Texts camera;
        Texts lane0;
        Texts lane2;
    };
    const Row rows[] = {
        {"three shown", 3, false, {"StepCameraCenterViewPointsStart", "StepWait 1", "StepCameraCenterViewPointsEnd"},
         {"StepWait 0.3", "StepHUDTacticalPointBarShow", "StepVFXPlay"},
         {"StepWait 0.9", "StepHUDTacticalPointBarShow", "StepVFXPlay"}},
        {"one shown", 1, false, {"StepCameraCenter", "StepWait 1"},
         {"StepWait 0.3", "StepHUDTacticalPointBarShow", "StepVFXPlay"}, {}},
        {"three at once", 3, true, {}, {"StepWait 0.3", "StepHUDTacticalPointBarShow"},
         {"StepWait 0.9", "StepHUDTacticalPointBarShow"}},
        {"all full", 0, false, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (auto* pylon : pylons) pylon->SetTacticalPoint(pylon->GetTacticalPointMax());
        for (int i = 0; i < row.emptied; ++i) pylons[static_cast<std::size_t>(i)]->SetTacticalPoint(i);
        StandInCalls::Clear();
        lanes.Clear();
        Play(std::make_shared<TaskBattleRefillTacticalPoint>(row.instant));
        for (auto* pylon : pylons) EXPECT_EQ(pylon->GetTacticalPoint(), pylon->GetTacticalPointMax());
        EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepHUDTacticalPointBarShow>().size(), static_cast<std::size_t>(row.emptied))
            << "each refilled pylon lit with its bar";
        Texts camera;
        for (const std::string& step : LaneSteps(0)) {
            if (step.rfind("StepCamera", 0) == 0 || step.rfind("StepWait", 0) == 0) camera.push_back(step);
        }
        EXPECT_EQ(camera, row.camera) << "the camera and the pause, on the default lane";
        EXPECT_EQ(LaneSteps(300000), row.lane0);
        EXPECT_EQ(LaneSteps(300002), row.lane2);
        for (const auto& played : lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFX>>()) {
            EXPECT_THAT(played.Text(), ::testing::HasSubstr("cognitionRefill")) << "the library's refill effect";
        }
        if (row.emptied == 1) {
            const auto centres = lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>();
            ASSERT_EQ(centres.size(), 1u);
            auto* centre = centres.front().As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>();
            EXPECT_FLOAT_EQ(centre->GetTolerance(), 2.0f);
            EXPECT_EQ(centre->GetPosition(), pylons.front()->GetCenterPosition());
        }
    }
}

// What is tested: the reanimation countdown.
// Actions: a downed warrior at countdown 2, unscanned, run twice; the same scanned, from 1;
// then a living warrior and a downed unit of the player's.
// Expected: unscanned, 1 with nothing shown, then 0 and revived with the camera held at least
// 0.8 s and "HUD/ReanimationProtocol" for 3 s; scanned, its bar and the countdown's sound too;
// the living and the player's units are left alone.
TEST_F(BattleLeaveTest, ADownedEnemyCountsDownAndRisesAtZero)
{
    auto* warrior = dynamic_cast<E::INodeDestroyable*>(warriorA);
    const std::string protocol = Brasswick::Engine::LocalizationManager::Translate(TaskBattleRevive::REANIMATION_TERM);
    ASSERT_NE(protocol, TaskBattleRevive::REANIMATION_TERM) << "the term is translated";
    // The reanimation text of the last run: its first line and how long it shows; empty without one.
    const auto text = [&]() -> std::string {
        const auto shown = lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
        if (shown.empty()) return {};
        auto* step = shown.back().As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
        return step->GetLine1() + " " + LaneReader::Number(step->GetDuration());
    };
    const auto knockOut = [&](E::INodeDestroyable* unit, int countdown) {
        unit->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 0);
        unit->SetReviveCountdown(countdown);
        ASSERT_FALSE(Cindral::Config::SearchAllConstraints::NotDead(unit));
    };
    const auto run = [&](E::INodeDestroyable* unit) {
        lanes.Clear();
        Play(std::make_shared<TaskBattleRevive>(unit));
        return lanes.Texts();
    };
    const auto has = [](const Texts& texts, const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    };

    knockOut(warrior, 2);
    warrior->SetHasBeenInMainLumivell(false);
    ASSERT_FALSE(Cindral::Dungeon::Entities::INodeDestroyableExtensions::IsScanned(warrior));
    const Texts first = run(warrior);
    EXPECT_EQ(warrior->GetReviveCountdown(), 1);
    EXPECT_FALSE(has(first, "StepCamera")) << ::testing::PrintToString(first);
    EXPECT_FALSE(has(first, "StepHUDINodeTextInfoShow"));
    EXPECT_FALSE(Cindral::Config::SearchAllConstraints::NotDead(warrior));
    const Texts second = run(warrior);
    EXPECT_EQ(warrior->GetReviveCountdown(), 0);
    EXPECT_TRUE(Cindral::Config::SearchAllConstraints::NotDead(warrior)) << "revived";
    EXPECT_EQ(text(), protocol + " 3");
    EXPECT_FALSE(has(second, "StepHUDINodeDestroyableHealthShow"));
    EXPECT_FALSE(has(second, "StepFmodEventPlayOneShotDelayed"));
    const auto centres = lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>();
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_GE(centres.front().As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>()->GetWaitTime(), 0.8f);

    knockOut(warrior, 1);
    warrior->SetHasBeenInMainLumivell(true);
    ASSERT_TRUE(Cindral::Dungeon::Entities::INodeDestroyableExtensions::IsScanned(warrior));
    const Texts scanned = run(warrior);
    EXPECT_TRUE(Cindral::Config::SearchAllConstraints::NotDead(warrior));
    EXPECT_THAT(scanned, ::testing::Contains("StepFmodEventPlayOneShotDelayed " + std::string(TaskBattleRevive::COUNTDOWN_SOUND)));
    EXPECT_TRUE(has(scanned, "StepHUDINodeDestroyableHealthShow"));
    EXPECT_EQ(text(), protocol + " 3");

    warrior->SetReviveCountdown(3);
    EXPECT_TRUE(run(warrior).empty()) << "a living unit";
    EXPECT_EQ(warrior->GetReviveCountdown(), 3);
    auto* troop = dynamic_cast<E::INodeDestroyable*>(drudge);
    knockOut(troop, 1);
    EXPECT_TRUE(run(troop).empty()) << "a unit of the player's";
    EXPECT_EQ(troop->GetReviveCountdown(), 1);
}

// What is tested: the kill-all objective's state.
// Actions: ask with both warriors up, with one, with none; then once the objective succeeded.
// Expected: IN_PROGRESS while any enemy stands, SUCCESS when none does.
TEST_F(BattleLeaveTest, TheKillAllObjectiveSucceedsOnceNoEnemyStands)
{
    auto objective = std::make_shared<Cindral::Hub::ObjectiveKillAllEnemies>();
    const Cindral::Dungeon::Battle::Tasks::TaskBattleKillAllEnemiesCheckState check(objective);
    struct Row {
        const char* name;
        std::vector<E::NodeVexilWarrior*> down;
        STATE state;
    };
    const Row rows[] = {
        {"both up", {}, STATE::IN_PROGRESS},
        {"one left", {warriorA}, STATE::IN_PROGRESS},
        {"none left", {warriorA, warriorB}, STATE::SUCCESS},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (auto* warrior : row.down) {
            dynamic_cast<E::INodeDestroyable*>(warrior)->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 0);
            warrior->RefreshSearch();
        }
        EXPECT_EQ(check.GetState(), row.state);
        EXPECT_EQ(objective->GetState(), row.state);
    }
}

} // namespace BattleLeaveTests
