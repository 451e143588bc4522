// The throne: what it answers as an interactive object, the lord it seats when initialised, the
// lord's rise when it executes, two thrones in one trigger-all, its seat's removal, its record
// across a save and its content errors.

#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "blackbox/ITaskLoadData.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepCameraZoomTo.h"
#include "blackbox/StepFmodEventInstanceStopBattleMusic.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/IEntityControllable.h"
#include "entities/INodeControllable.h"
#include "entities/NodeData.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchNodeThroneConstraints.h"
#include "hub/Mission.h"
#include "platform/scene/ContentError.h"
#include "platform/physics/Collider.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskGridNodeRemoveCollider.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"
#include "tasks/interactive/TaskINodeInteractiveThroneExecute.h"
#include "timelines/StepNodeRenderer3DAnimationState.h"
#include "timelines/StepNodeSarcuophagusOpen.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Entities::NodeThrone;
using ThroneExecute = Interactive::Tasks::TaskINodeInteractiveThroneExecute;
using Strings = std::vector<std::string>;

// The battle room of the skill tests with the mission's spawn configuration (its throne-lord
// deployment the shipped lord), a turn order and a camera rig, and the throne room laid over it:
// a trigger-all zone listing the west throne (22.5, 30.5), a coffin (30.5, 30.5) and the east
// throne (36.5, 30.5), in that order.
class ThroneTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        Battle::BattleManager::gridManager = manager;
        DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
        DungeonManager::mission->randomSpawnConfig = content.Named<Exploration::RandomSpawnConfig>("SpawnConfig_Default");
        ASSERT_NE(DungeonManager::mission->randomSpawnConfig, nullptr);
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        Brasswick::Engine::GameObject* view = scene->CreateGameObject("View");
        auto* engine = view->AddComponent<Brasswick::Rendering::Engine3D>();
        rig = view->CreateChild("Rig")->AddComponent<Brasswick::Camera::CameraContainer>();
        rig->pivot = &rig->GetGameObject()->CreateChild("Pivot")->GetTransform();
        engine->containerCamera = rig;
        Battle::BattleManager::engine3D = engine;
        lanes.Describe<Timelines::StepNodeRenderer3DAnimationState>(
            [](const Timelines::StepNodeRenderer3DAnimationState& step) {
                return step.GetTriggerName() + (step.GetInstant() ? " instant" : "");
            });
        lanes.Describe<Blackbox::Steps::StepCameraRotateYTo>([](const Blackbox::Steps::StepCameraRotateYTo& step) {
            return LaneReader::Number(step.GetAngle()) + " " + LaneReader::Number(step.GetDuration());
        });
        lanes.Describe<Blackbox::Steps::StepCameraZoomTo>([](const Blackbox::Steps::StepCameraZoomTo& step) {
            return LaneReader::Number(step.GetZoom()) + " " + LaneReader::Number(step.GetDuration());
        });
        lanes.Describe<Blackbox::Steps::StepFmodEventInstanceStopBattleMusic>(
            [](const Blackbox::Steps::StepFmodEventInstanceStopBattleMusic& step) {
                return LaneReader::Number(step.GetFadeDuration());
            });
        lanes.Describe<Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>(
            [](const Blackbox::Steps::StepFmodEventInstanceStartBattleMusic& step) {
                return LaneReader::Number(step.GetFadeDuration());
            });
        LoadRoom();
    }
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        Battle::BattleManager::turnManager = nullptr;
        DungeonManager::mission = nullptr;
        SkillTaskBaseFixture::TearDown();
    }

    // Lays the throne room over the battle room and sets it up as a room is set up: every object
    // placed on its cell, of the enemy side and awake.
    void LoadRoom()
    {
        std::string error;
        Brasswick::Engine::Scene* placed =
            app->Scenes().LoadScene("TestThroneRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(placed, nullptr) << error;
        for (Brasswick::Engine::GameObject* root : placed->GetRootGameObjects()) {
            if (root->Name() == "Room") room = root;
        }
        ASSERT_NE(room, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        west = InRoom<NodeThrone>("Hall/ThroneWest/Throne");
        east = InRoom<NodeThrone>("Hall/ThroneEast/Throne");
        coffin = InRoom<Entities::NodeSarcophagus>("Hall/Coffin/Sarcophagus");
        ASSERT_TRUE(west && east && coffin);
        for (NodeThrone* throne : {west, east}) {
            throne->SetPosition(throne->GetTransform()->Position());
            throne->SetGridNode(grid->GetNode(throne->GetPosition()));
            throne->SetPlayer(vexil);
            throne->SetAwake(true);
        }
        coffin->SetPosition(coffin->GetTransform()->Position());
        coffin->player = vexil;
        coffin->SetAwake(true);
        app->Tick();
        // The links as the battle's scan leaves them, the room's objects standing.
        for (Grids::GridNode* cell : grid->GetNodes()) cell->RefreshConnections(false);
    }
    template <class Kind>
    Kind* InRoom(const char* path) const
    {
        Brasswick::Engine::GameObject* object = room ? room->FindChild(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Kind>() : nullptr;
    }

    // The throne's own phase task, run to its end.
    bool RunPhase(NodeThrone* throne, std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> task, int frames = 900)
    {
        task->SetINodeInteractive(throne);
        return lanes.Run(*app, std::dynamic_pointer_cast<Blackbox::Tasks::ITask>(task), frames);
    }
    bool Seat(NodeThrone* throne) { return RunPhase(throne, throne->GetTaskInitialize()); }

    static glm::vec3 SeatOf(const NodeThrone* throne)
    {
        return throne->GetColliderNotWalkableSpawn()->GetGameObject()->GetTransform().Position();
    }
    static Brasswick::Engine::Guid GuidOf(Entities::Node* node) { return node->UniqueId()->GetGuid(); }
    bool InTurnOrder(Entities::Node* node) const
    {
        for (const auto& entry : turns->GetTurnEntities()) {
            const auto* unit = dynamic_cast<const Battle::TurnEntityControllable*>(entry.get());
            if (unit && unit->NodeControllable() && unit->NodeControllable()->Get() == node) return true;
        }
        return false;
    }
    static bool ActiveUnit(Entities::Node* node)
    {
        for (Entities::INodeControllable* unit : Cindral::Config::SearchINodeControllableFactory::GetAllActive()) {
            if (unit->Get() == node) return true;
        }
        return false;
    }
    // Whether a neighbour of the cell links back to it on the walking grid.
    bool LinkedFromAround(const Grids::GridNode* cell) const
    {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const Grids::GridNode* other = grid->GetNode(cell->x + dx, cell->z + dz);
                if (other && other != cell && other->GetDirection(cell)) return true;
            }
        }
        return false;
    }
    // The step texts from the first of class `from` on.
    static Strings TextsFrom(const std::vector<LaneReader::Entry>& entries, const std::string& from)
    {
        Strings texts;
        for (const auto& entry : entries) {
            if (texts.empty() && entry.kind != from) continue;
            texts.push_back(entry.Text());
        }
        return texts;
    }

    Battle::TurnManager* turns = nullptr;
    Brasswick::Camera::CameraContainer* rig = nullptr;
    Brasswick::Engine::GameObject* room = nullptr;
    NodeThrone* west = nullptr;
    NodeThrone* east = nullptr;
    Entities::NodeSarcophagus* coffin = nullptr;
    LaneReader lanes;
};

// What is tested: the throne's answers as an interactive object and its registration.
// Actions: the placed west throne asked; then destroyed.
// Expected: active while awake and under its limit of one; executed on its own, never on a gauge
// rise or at listed turns, always allowed to execute, centred on; a loader and a new task each
// time; in the four containers and the thrones, gone from them once destroyed.
TEST_F(ThroneTest, AThroneAnswersAsAnObjectThatSetsItsLordLoose)
{
    EXPECT_TRUE(west->IsActive());
    EXPECT_FALSE(west->CanBeTriggeredSimultaneously()) << "executed after the objects that act together";
    EXPECT_FALSE(west->AutoExecuteWhenAwakeGaugeIncreased());
    EXPECT_TRUE(west->GetAutoExecuteAtTurns().empty());
    EXPECT_TRUE(west->CenterOnNodeWhenExecuted());
    EXPECT_FALSE(west->CanDisable());
    EXPECT_TRUE(west->CanExecute()(west)) << "a throne always may execute";
    EXPECT_NE(west->GetLoadTask(), nullptr);
    EXPECT_NE(west->GetTaskExecute(), west->GetTaskExecute()) << "a new task each time";
    EXPECT_NE(west->GetTaskInitialize(), nullptr);
    EXPECT_EQ(west->GetMaxExecution(), 1);
    west->IncreaseCurrentExecution();
    EXPECT_FALSE(west->IsActive()) << "spent after one execution";
    EXPECT_TRUE(Cindral::Config::Search::INodeInteractives.Contains(west));
    EXPECT_TRUE(Cindral::Config::Search::INodeAwakables.Contains(west));
    EXPECT_TRUE(Cindral::Config::Search::INodeSaveables.Contains(west));
    EXPECT_TRUE(Cindral::Config::Search::NodeThrones.Contains(west));

    Brasswick::Engine::GameObject::DestroyImmediate(west->GetGameObject());
    const auto thrones = Cindral::Config::Search::NodeThrones.GetAll().ToList();
    EXPECT_EQ(std::count(thrones.begin(), thrones.end(), east), 1);
    EXPECT_EQ(thrones.size(), 1u);
}

// What is tested: the seating of a lord, with and without a lord to give.
// Actions: per row, the mission's throne-lord deployments as the row says; the west throne
// initialised; then executed through a trigger-all.
// Expected: with a lord, one of the deployment stands at the seat, shown in its seated pose, not
// initialised (no active unit, not in the turn order) and its id in the record; without one the
// throne stays empty, and its execution is counted and does nothing else.
TEST_F(ThroneTest, InitialisingSeatsALordOnTheSeat)
{
    struct Row {
        const char* what;
        bool lords;
    };
    for (const Row row : {Row{"a lord to give", true}, Row{"no lord to give", false}}) {
        SCOPED_TRACE(row.what);
        if (!row.lords) {
            auto config = std::make_shared<Exploration::RandomSpawnConfig>(*DungeonManager::mission->randomSpawnConfig);
            config->throneLordDeployments.clear();
            DungeonManager::mission->randomSpawnConfig = config;
        }
        NodeThrone* throne = row.lords ? west : east;
        const std::size_t order = turns->GetTurnEntities().size();
        ASSERT_TRUE(Seat(throne));
        Entities::Node* lord = throne->GetSpawnedNode();
        if (row.lords) {
            ASSERT_NE(lord, nullptr);
            ASSERT_NE(throne->GetSpawnedEntity(), nullptr);
            EXPECT_EQ(throne->GetSpawnedEntity()->GetNode()->Get(), lord);
            EXPECT_EQ(lord->GetGameObject()->GetTransform().Position(), SeatOf(throne)) << "at the seat";
            EXPECT_TRUE(lord->GetGameObject()->ActiveSelf()) << "shown";
            EXPECT_EQ(throne->GetNodeThroneData()->lordGuid, GuidOf(lord));
            EXPECT_TRUE(Cindral::Config::SearchNodeThroneConstraints::HasLord(GuidOf(lord)));
            EXPECT_FALSE(ActiveUnit(lord)) << "not a unit of the battle yet";
            EXPECT_FALSE(InTurnOrder(lord));
            const Strings poses = lanes.TextsOf({"StepNodeRenderer3DAnimationState"});
            EXPECT_EQ(poses, (Strings{"StepNodeRenderer3DAnimationState Throne instant"}));
            continue;
        }
        EXPECT_EQ(lord, nullptr);
        EXPECT_TRUE(throne->GetNodeThroneData()->lordGuid.IsEmpty());
        lanes.Clear();
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(
                                        std::vector<Entities::INodeInteractive*>{throne}), 900));
        EXPECT_EQ(throne->GetCurrentExecution(), 1) << "counted";
        EXPECT_EQ(turns->GetTurnEntities().size(), order);
        EXPECT_TRUE(lanes.TextsOf({"StepFmodEventInstanceStopBattleMusic", "StepCameraZoomTo", "StepNodeRenderer3DAnimationState"})
                        .empty())
            << "nothing else";
        EXPECT_NE(throne->GetColliderNotWalkableSpawn(), nullptr) << "the seat stays";
    }
}

// What is tested: the lord's rise, step by step.
// Actions: the west throne seated, the rig turned to 100 degrees; its execute task run.
// Expected: the id cleared, the lord initialised and placed on the seat's cell; on the task's lane
// the music stopped over 3 s and the lord variant started over 2 s, the rig centred at once in
// front of the lord, zoomed to 0 and turned to the lord's facing plus 160 over 1 s, the rise
// waited for, 4.5 s, then (after the seat's removal) the turn order's refresh, a turn to 225 at
// once and the zoom back to the average over 1 s; the seat gone and its cell linked again; the lord in the turn order.
TEST_F(ThroneTest, TheLordRisesInItsOrder)
{
    ASSERT_TRUE(Seat(west));
    Entities::Node* lord = west->GetSpawnedNode();
    ASSERT_NE(lord, nullptr);
    const Grids::GridNode* seatCell = grid->GetNode(SeatOf(west));
    ASSERT_NE(seatCell, nullptr);
    const glm::vec3 seat = SeatOf(west);
    EXPECT_FALSE(LinkedFromAround(seatCell)) << "the seat's collider blocks the links to its cell";
    rig->pivot->SetLocalEulerAngles(glm::vec3(0.0f, 100.0f, 0.0f));
    ASSERT_NEAR(rig->GetRotationY(), 100.0f, 1e-3f);
    lanes.Clear();

    ASSERT_TRUE(RunPhase(west, west->GetTaskExecute()));
    EXPECT_TRUE(west->GetNodeThroneData()->lordGuid.IsEmpty());
    EXPECT_EQ(west->GetSpawnedNode(), nullptr) << "the lord is an ordinary unit now";
    EXPECT_TRUE(ActiveUnit(lord)) << "initialised";
    EXPECT_EQ(lord->GetGridNode(), seatCell);
    EXPECT_TRUE(InTurnOrder(lord));
    EXPECT_EQ(west->GetColliderNotWalkableSpawn(), nullptr) << "the seat is gone";
    EXPECT_TRUE(LinkedFromAround(seatCell)) << "the cells under the seat are linked again";

    Brasswick::Engine::GameObject* pivot = lord->GetPivot();
    const float pivotY = pivot ? pivot->GetTransform().EulerAngles().y : 0.0f;
    const glm::vec3 point = ThroneExecute::CameraPoint(lord->GetCenterPosition(), pivotY);
    const auto own = lanes.Lane(LAYER::DEFAULT);
    Strings texts = TextsFrom(own, "StepFmodEventInstanceStopBattleMusic");
    // The centring's own description is its point; checked apart below.
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const std::string& text) { return text.rfind("StepCameraCenter", 0) == 0; }),
                texts.end());
    const Strings expected{"StepFmodEventInstanceStopBattleMusic 3",
                           "StepFmodEventInstanceStartBattleMusic 2",
                           "StepCameraZoomTo 0 1",
                           "StepCameraRotateYTo " + LaneReader::Number(pivotY + 160.0f) + " 1",
                           "StepNodeRenderer3DAnimationState Throne_End",
                           "StepWait 4.5",
                           "StepUITurnEntitiesRefresh",
                           "StepCameraRotateYTo 225 0",
                           "StepCameraZoomTo " + LaneReader::Number(rig->GetAvgZoom()) + " 1"};
    EXPECT_EQ(texts, expected);

    std::vector<const Blackbox::Steps::StepCameraCenter*> centres;
    for (const auto& entry : own) {
        if (const auto* step = entry.As<Blackbox::Steps::StepCameraCenter>()) centres.push_back(step);
    }
    ASSERT_FALSE(centres.empty());
    const auto* centre = centres.back();
    EXPECT_NEAR(glm::distance(centre->GetPosition(), point), 0.0f, 1e-4f);
    EXPECT_EQ(centre->GetTolerance(), 0.0f);
    EXPECT_TRUE(centre->IsInstant());
    EXPECT_NEAR(glm::distance(glm::vec3(seat.x, 0.0f, seat.z), glm::vec3(lord->GetPosition().x, 0.0f, lord->GetPosition().z)), 0.0f, 1e-4f);
}

// What is tested: a throne whose seated lord is gone by the time it executes.
// Actions: the west throne seated, its lord's object destroyed; the throne executed.
// Expected: the id cleared and nothing else: no music, camera or rise, the seat kept, nobody new
// in the turn order.
TEST_F(ThroneTest, AThroneWhoseLordIsGoneEndsQuietly)
{
    ASSERT_TRUE(Seat(west));
    ASSERT_NE(west->GetSpawnedNode(), nullptr);
    Brasswick::Engine::GameObject::DestroyImmediate(west->GetSpawnedNode()->GetGameObject());
    const std::size_t order = turns->GetTurnEntities().size();
    lanes.Clear();
    ASSERT_TRUE(RunPhase(west, west->GetTaskExecute()));
    EXPECT_TRUE(west->GetNodeThroneData()->lordGuid.IsEmpty());
    EXPECT_EQ(west->GetSpawnedEntity(), nullptr);
    EXPECT_TRUE(lanes.All().empty());
    EXPECT_NE(west->GetColliderNotWalkableSpawn(), nullptr);
    EXPECT_EQ(turns->GetTurnEntities().size(), order);
}

// What is tested: the camera's point and final turn.
// Actions: per row, a rotation or a pivot angle.
// Expected: the next multiple of 90 not below the rotation plus 45; the point 1.5 in front of the
// centre, turned by the pivot's angle plus 160.
TEST_F(ThroneTest, TheCameraEndsOnAQuarterViewFromAPointBeforeTheLord)
{
    struct Turn {
        float rotation;
        float expected;
    };
    for (const Turn& row : {Turn{100.0f, 225.0f}, Turn{90.0f, 135.0f}, Turn{0.0f, 45.0f}, Turn{270.5f, 405.0f}}) {
        SCOPED_TRACE(row.rotation);
        EXPECT_FLOAT_EQ(ThroneExecute::QuarterView(row.rotation), row.expected);
    }
    struct Point {
        float pivotY;
        glm::vec3 expected;
    };
    const glm::vec3 center(10.0f, 1.0f, 20.0f);
    for (const Point& row : {Point{20.0f, center + glm::vec3(0.0f, 0.0f, -1.5f)}, Point{-70.0f, center + glm::vec3(1.5f, 0.0f, 0.0f)}}) {
        SCOPED_TRACE(row.pivotY);
        EXPECT_NEAR(glm::distance(ThroneExecute::CameraPoint(center, row.pivotY), row.expected), 0.0f, 1e-4f);
    }
}

// What is tested: two thrones and a coffin in one trigger-all zone.
// Actions: both thrones seated; the zone's listed objects executed together.
// Expected: the coffin opens first (it acts together with others), then the west throne's lord
// rises, then the east's, each on its own; all three counted, both lords in the turn order.
TEST_F(ThroneTest, TwoThronesInOneTriggerAllRiseOneAfterTheOtherAfterTheOthers)
{
    ASSERT_TRUE(Seat(west));
    ASSERT_TRUE(Seat(east));
    Entities::Node* westLord = west->GetSpawnedNode();
    Entities::Node* eastLord = east->GetSpawnedNode();
    ASSERT_TRUE(westLord && eastLord);
    auto* zone = InRoom<Entities::AreaTriggerAll>("Hall/Zone");
    ASSERT_NE(zone, nullptr);
    std::vector<Entities::INodeInteractive*> listed;
    for (const auto& handle : zone->GetAreaTriggerAllData().nodeInteractivesToTrigger) listed.push_back(handle.Get());
    ASSERT_EQ(listed, (std::vector<Entities::INodeInteractive*>{west, coffin, east}));
    lanes.Clear();

    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(listed), 3000));
    // Each rise's end marks where that throne's execution stood in the play.
    std::vector<std::string> order;
    for (const auto& entry : lanes.All()) {
        if (entry.As<Timelines::StepNodeSarcuophagusOpen>()) order.push_back("coffin");
        if (const auto* step = entry.As<Timelines::StepNodeRenderer3DAnimationState>()) {
            if (step->GetTriggerName() != ThroneExecute::RISE_TRIGGER) continue;
            const auto* renderer = step->GetItem().Get();
            order.push_back(renderer == westLord->GetNodeRenderer() ? "west" : renderer == eastLord->GetNodeRenderer() ? "east" : "?");
        }
    }
    EXPECT_EQ(order, (Strings{"coffin", "west", "east"}));
    for (Entities::INodeInteractive* object : listed) EXPECT_EQ(object->GetCurrentExecution(), 1);
    EXPECT_TRUE(InTurnOrder(westLord));
    EXPECT_TRUE(InTurnOrder(eastLord));
}

// What is tested: the throne's record across a save, and the reload's cases.
// Actions: per row, the west throne seated (and executed when the row says), its record written
// out and read back as a reload reads it, injected, and its loader run.
// Expected: before execution: the seat kept, a lord seated afresh (its id in the record, not the
// dead one's), the throne still able to execute once; after: the seat removed, no lord seated.
TEST_F(ThroneTest, AReloadSeatsALordAfreshOnlyOnAThroneThatStillHoldsOne)
{
    struct Row {
        const char* what;
        bool executed;
    };
    for (const Row row : {Row{"saved before its execution", false}, Row{"saved after its execution", true}}) {
        SCOPED_TRACE(row.what);
        NodeThrone* throne = row.executed ? east : west;
        ASSERT_TRUE(Seat(throne));
        Entities::Node* first = throne->GetSpawnedNode();
        ASSERT_NE(first, nullptr);
        const Brasswick::Engine::Guid firstGuid = GuidOf(first);
        if (row.executed) {
            ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(
                                            std::vector<Entities::INodeInteractive*>{throne}), 3000));
        }
        const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
        Brasswick::Engine::SerializedData written;
        ASSERT_TRUE(serializer.Serialize(throne->GetData().at(0), written).ok);
        // The reload makes a new room: the seated lord was never saved as a unit.
        if (!row.executed) Brasswick::Engine::GameObject::DestroyImmediate(first->GetGameObject());
        throne->ClearSpawned();
        std::shared_ptr<Cindral::Saves::ISavedInjectable> read;
        ASSERT_TRUE(serializer.Deserialize(written.json, written.references, read).ok);
        throne->Inject(0, read);
        ASSERT_EQ(throne->GetData().at(0), read);
        ASSERT_TRUE(lanes.Run(*app, throne->GetLoadTask(), 900));

        Entities::Node* seated = throne->GetSpawnedNode();
        if (row.executed) {
            EXPECT_EQ(seated, nullptr) << "no lord seated";
            EXPECT_EQ(throne->GetColliderNotWalkableSpawn(), nullptr) << "the seat stays free";
            EXPECT_TRUE(throne->GetNodeThroneData()->lordGuid.IsEmpty());
            EXPECT_FALSE(throne->IsActive()) << "spent";
            continue;
        }
        ASSERT_NE(seated, nullptr) << "a lord seated afresh";
        EXPECT_NE(GuidOf(seated), firstGuid) << "another lord";
        EXPECT_EQ(throne->GetNodeThroneData()->lordGuid, GuidOf(seated)) << "the new lord's id, not " << firstGuid.ToString();
        EXPECT_NE(throne->GetColliderNotWalkableSpawn(), nullptr) << "the seat still blocks";
        EXPECT_FALSE(InTurnOrder(seated));
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(
                                        std::vector<Entities::INodeInteractive*>{throne}), 3000));
        EXPECT_EQ(throne->GetCurrentExecution(), 1);
        EXPECT_TRUE(InTurnOrder(seated)) << "the throne still executes once";
    }
}

// What is tested: a record of another kind, and a throne without its seat.
// Actions: a plain node record injected into the west throne; per row, a throne's fields read
// without a seat path, with a path naming nothing and with one naming an object without collider.
// Expected: the record refused with one error, the throne keeping its own; each throne a content
// error naming the file, the field and the object.
TEST_F(ThroneTest, AThroneWithoutItsSeatOrWithAForeignRecordIsRefused)
{
    const auto held = west->GetNodeThroneData();
    {
        LogCapture errors;
        west->Inject(0, std::make_shared<Entities::NodeData>());
        EXPECT_EQ(west->GetNodeThroneData(), held) << "another kind is ignored";
        EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error), 1);
    }
    struct Row {
        const char* what;
        const char* fields;
        const char* error;
    };
    const std::vector<Row> rows{
        {"no seat", R"({})", "needs the collider over its seat"},
        {"a seat naming nothing", R"({"colliderNotWalkableSpawn": "Missing"})", "no object 'Missing'"},
        {"a seat without collider", R"({"colliderNotWalkableSpawn": "Plain"})", "has no collider"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* object = scene->CreateGameObject("Bare throne");
        object->CreateChild("Plain");
        auto* throne = object->AddComponent<NodeThrone>();
        const nlohmann::json json = nlohmann::json::parse(row.fields);
        const Brasswick::Engine::FieldReader fields(json, "TestThroneRoom.json: Bare throne");
        std::string message;
        try {
            throne->LoadFields(fields);
            throne->CheckFieldPaths(fields);
        } catch (const Brasswick::Engine::ContentError& thrown) {
            message = thrown.what();
        }
        EXPECT_NE(message.find("TestThroneRoom.json"), std::string::npos) << message;
        EXPECT_NE(message.find("colliderNotWalkableSpawn"), std::string::npos) << message;
        EXPECT_NE(message.find("Bare throne"), std::string::npos) << message;
        EXPECT_NE(message.find(row.error), std::string::npos) << message;
        Brasswick::Engine::GameObject::DestroyImmediate(object);
    }
}

// What is tested: the collider removal on its own.
// Actions: the east throne's seat removed; then a removal of a collider already gone.
// Expected: the collider's object destroyed after a frame and every cell under its bounds linked
// again on the walking grid; the late removal does nothing.
TEST_F(ThroneTest, RemovingTheSeatLinksItsCellsAgain)
{
    Brasswick::Engine::Collider* seat = east->GetColliderNotWalkableSpawn();
    ASSERT_NE(seat, nullptr);
    const auto under = Battle::Tasks::TaskGridNodeRemoveCollider::GetGridNodesUnder(*manager, seat->GetBounds());
    ASSERT_FALSE(under.empty());
    const Grids::GridNode* cell = grid->GetNode(SeatOf(east));
    EXPECT_NE(std::find(under.begin(), under.end(), cell), under.end()) << "the seat's own cell";
    EXPECT_FALSE(LinkedFromAround(cell));
    auto removal = std::make_shared<Battle::Tasks::TaskGridNodeRemoveCollider>(seat);
    auto late = std::make_shared<Battle::Tasks::TaskGridNodeRemoveCollider>(seat);
    ASSERT_TRUE(lanes.Run(*app, removal));
    EXPECT_EQ(east->GetColliderNotWalkableSpawn(), nullptr);
    EXPECT_TRUE(LinkedFromAround(cell));
    ASSERT_TRUE(lanes.Run(*app, late));
}

} // namespace
} // namespace SkillTaskBaseTests
