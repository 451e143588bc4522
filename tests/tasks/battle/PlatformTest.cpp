#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/OneActionTask.h"
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "actions/ActionINodeTeleport.h"
#include "entities/AreaTriggerAll.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/Node.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/NodeDrudge.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskLoadDataEmergePlatform.h"
#include "tasks/battle/TaskEmergePlatformActivate.h"
#include "tasks/battle/TaskFlyingPlatformActivate.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"
#include "vfx/VFXPlatformPath.h"
#include "support/TaskRunNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Cindral::Config::Search;
using Entities::EmergePlatform;
using Entities::FlyingPlatform;

// The battle room of the skill tests with a turn manager, the room of placed things
// (TestPlacementZones) laid over it as a room is set up: a flying platform with routes A (four
// points), B (two) and C (three), each starting where the one before ends, and an emerging
// platform whose deck stands at (4, 0, 4).
class PlatformTest : public SkillTaskBaseFixture {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        Battle::BattleManager::gridManager = manager;
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        turns->SetNbTurn(1);
    }
    void TearDown() override
    {
        Battle::BattleManager::turnManager = nullptr;
        SkillTaskBaseFixture::TearDown();
    }

    void LoadRoom()
    {
        std::string error;
        Brasswick::Engine::Scene* placed =
            app->Scenes().LoadScene("TestPlacementZones", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(placed, nullptr) << error;
        for (Brasswick::Engine::GameObject* root : placed->GetRootGameObjects()) {
            if (root->Name() == "Room") room = root;
        }
        ASSERT_NE(room, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        app->Tick();
        flying = room->FindChild("Flying/Lift")->GetComponent<FlyingPlatform>();
        emerge = room->FindChild("Emerge/Lift")->GetComponent<EmergePlatform>();
        ASSERT_TRUE(flying && emerge);
    }

    // A platform carries nodes by their identity: the unit is given one, registered under it.
    static void GiveIdentity(Entities::Node* node)
    {
        auto* id = node->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
        if (!id) id = node->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
        if (!id->GetGuid().IsEmpty()) return;
        id->OverrideGuid(Brasswick::Engine::Guid::New());
        Search::Nodes.Remove(node);
        Search::Nodes.Add(node);
    }
    // The unit jumps to the cell as the unit actions move it: onto a flying platform's cell it is
    // carried, off one it is left behind.
    void TeleportTo(Entities::INode* unit, const glm::vec3& position)
    {
        ASSERT_TRUE(Run(std::make_shared<OneActionTask>(std::make_shared<Actions::ActionINodeTeleport>(unit, position, true)), 60));
    }
    bool Activate(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        LaneReader lanes;
        return lanes.Run(*app, std::move(task), 1200);
    }
    std::vector<Grids::GridNode*> CellsAt(const std::vector<glm::vec3>& coordinates, glm::vec3 offset) const
    {
        std::vector<Grids::GridNode*> cells;
        for (const glm::vec3& c : coordinates) cells.push_back(grid->GetNode(c + offset));
        return cells;
    }

    Battle::TurnManager* turns = nullptr;
    Brasswick::Engine::GameObject* room = nullptr;
    FlyingPlatform* flying = nullptr;
    EmergePlatform* emerge = nullptr;
};

// What: both platform kinds' answers as interactive, player and grid entities. Actions: the room
// set up. Expected: each is registered where a platform belongs, has a Node of its own, belongs
// to the enemy side, and answers the interactive contract as its kind does.
TEST_F(PlatformTest, BothKindsAnswerAsInteractiveEnemyObjectsWithANodeOfTheirOwn)
{
    LoadRoom();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* kind;
        Entities::Platform* platform;
        int everyXTurn;
        bool simultaneous;
        bool centred;
    } rows[] = {
        {"flying", flying, 1, true, true},
        {"emerging", emerge, 0, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        Entities::Platform* p = row.platform;
        EXPECT_TRUE(Search::IPlatforms.Contains(p));
        EXPECT_TRUE(Search::INodeContainers.Contains(p));
        EXPECT_TRUE(Search::INodeSaveables.Contains(p));
        EXPECT_TRUE(Search::INodeInteractives.Contains(p));
        EXPECT_EQ(Search::FlyingPlatforms.Contains(flying), true);
        ASSERT_NE(p->Get(), nullptr) << "its own Node";
        EXPECT_EQ(p->Get()->GetGameObject(), p->GetGameObject());
        EXPECT_EQ(p->GetNodePlayer(), Exploration::DungeonManager::GetVexil());
        EXPECT_FALSE(p->GetCoordinates().empty()) << "cells under its bounds";
        EXPECT_FALSE(p->GetBoundsContainer()->ActiveSelf()) << "the bounds only mark it out";
        EXPECT_TRUE(p->IsActive());
        EXPECT_FALSE(p->GetDisable());
        EXPECT_FALSE(p->CanDisable());
        EXPECT_EQ(p->GetMaxExecution(), 1);
        EXPECT_EQ(p->GetCurrentExecution(), 0);
        p->IncreaseCurrentExecution();
        EXPECT_EQ(p->GetCurrentExecution(), 0) << "the count never stops a platform";
        EXPECT_TRUE(p->NeedEnableOnFirstExecution());
        EXPECT_EQ(p->GetAutoExecuteEveryXTurn(), row.everyXTurn);
        EXPECT_EQ(p->CanBeTriggeredSimultaneously(), row.simultaneous);
        EXPECT_EQ(p->CenterOnNodeWhenExecuted(), row.centred);
        EXPECT_EQ(p->GetData().size(), 1u);
    }
    EXPECT_EQ(emerge->GetAutoExecuteAtTurns(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(emerge->AutoExecuteWhenEnterRoom());
}

// What: a flying platform over its three routes with what its deck carries in the room: a warrior,
// a turret and a zone. Actions: the drudge jumps on and off again; the platform, initialised, is
// activated four times from turn 2. Expected: it carries the three and not the drudge; never in
// turn 1; it flies A, B, C, A, each time standing at the route's last point with its cells at its
// coordinates plus (position - first point of A); the warrior and the turret ride along (old
// position + displacement), the zone's cells follow it, the drudge stays where it got off; after
// each flight the next route is drawn: three segments for A (each at the later point facing the
// earlier one), one for B, two for C.
TEST_F(PlatformTest, AFlyingPlatformFliesItsRoutesInTurnCarryingWhatStandsOnIt)
{
    LoadRoom();
    ASSERT_FALSE(HasFatalFailure());
    const auto record = flying->GetFlyingPlatformData();
    ASSERT_EQ(record->paths.size(), 3u);
    ASSERT_EQ(record->path, 0);
    const glm::vec3 origin = record->paths[0]->GetFirstPoint();
    EXPECT_EQ(flying->GetPosition(), origin) << "it stands where route A begins";

    auto init = flying->Initialize();
    ASSERT_TRUE(Run(init, 30));
    EXPECT_EQ(flying->GetGridNodes(), CellsAt(flying->GetCoordinates(), glm::vec3(0.0f)));
    ASSERT_EQ(flying->GetGridNodes().size(), 3u) << "its deck is three cells wide";
    EXPECT_EQ(flying->GetVfxPaths().size(), 3u) << "route A's four points make three segments";
    for (std::size_t k = 0; k < flying->GetVfxPaths().size(); ++k) {
        const auto* segment = flying->GetVfxPaths()[k].Get();
        ASSERT_NE(segment, nullptr);
        const glm::vec3 at = segment->GetGameObject()->GetTransform().Position();
        const glm::vec3 target = segment->GetTarget();
        EXPECT_NEAR(at.x - target.x, record->paths[0]->points[k + 1].x - record->paths[0]->points[k].x, 1e-4f);
        EXPECT_NEAR(at.z - target.z, record->paths[0]->points[k + 1].z - record->paths[0]->points[k].z, 1e-4f);
    }

    // What the room put on the deck.
    Entities::Node* gunner = room->FindChild("Flying/Lift/Deck/Gunner/Body")->GetComponent<Entities::Node>();
    Entities::Node* cannon = room->FindChild("Flying/Lift/Deck/Cannon/Body")->GetComponent<Entities::Node>();
    auto* pad = room->FindChild("Flying/Lift/Deck/Pad/Zone")->GetComponent<Entities::AreaTriggerAll>();
    ASSERT_TRUE(gunner && cannon && pad && pad->GetNode());
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(pad), 30));
    const std::vector<Grids::GridNode*> padCells = pad->GetGridNodes();
    ASSERT_EQ(padCells, CellsAt(pad->GetCoordinates(), glm::vec3(0.0f))) << "the zone lies on the deck's third cell";
    ASSERT_EQ(padCells.size(), 1u);
    const auto sorted = [](std::vector<Entities::Node*> nodes) {
        std::sort(nodes.begin(), nodes.end());
        return nodes;
    };
    const std::vector<Entities::Node*> carried = sorted({gunner, cannon, pad->GetNode()});

    GiveIdentity(drudge->Get());
    const glm::vec3 deck = padCells.front()->Position();
    TeleportTo(drudge, deck);
    ASSERT_FALSE(HasFatalFailure());
    const glm::vec3 off = grid->GetNode(2, 2)->Position();
    TeleportTo(drudge, off);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sorted(flying->GetNodes()), carried) << "the drudge got off again";

    EXPECT_FALSE(flying->CanBeActivated()) << "not in the battle's first turn";
    EXPECT_EQ(flying->CanExecute()(flying), false);
    turns->SetNbTurn(2);
    EXPECT_TRUE(flying->CanBeActivated());

    const std::size_t expectedSegments[] = {1, 2, 3, 1};
    for (int flight = 0; flight < 4; ++flight) {
        SCOPED_TRACE(flight);
        const std::size_t route = static_cast<std::size_t>(flight % 3);
        ASSERT_EQ(record->path, static_cast<int>(route));
        const glm::vec3 before = flying->GetPosition();
        std::vector<glm::vec3> ridersBefore;
        for (Entities::Node* node : carried) ridersBefore.push_back(node->GetPosition());
        ASSERT_TRUE(Activate(flying->GetTaskExecute()));
        const glm::vec3 after = record->paths[route]->GetLastPoint();
        EXPECT_EQ(flying->GetPosition(), after);
        EXPECT_LT(glm::length(flying->GetGameObject()->GetTransform().Position() - after), 1e-3f) << "its model landed";
        EXPECT_EQ(flying->GetGridNodes(), CellsAt(flying->GetCoordinates(), after - origin));
        for (std::size_t k = 0; k < carried.size(); ++k) {
            EXPECT_LT(glm::length(carried[k]->GetPosition() - (ridersBefore[k] + after - before)), 1e-4f)
                << carried[k]->GetGameObject()->Name() << " rides along";
        }
        EXPECT_EQ(pad->GetGridNodes(), CellsAt(pad->GetCoordinates(), after - origin)) << "the zone's cells follow";
        EXPECT_EQ(drudge->Get()->GetPosition(), off) << "the drudge stays behind";
        EXPECT_EQ(record->path, static_cast<int>((route + 1) % 3));
        EXPECT_EQ(flying->GetVfxPaths().size(), expectedSegments[flight]);
    }
}

// What: a flying platform left with its first route only, with the warrior on its deck.
// Actions: it is activated twice from turn 2.
// Expected: it flies route A both times (the next route wraps to it); each flight rescans the
// three cells it left and the three it reached; the warrior's cells stay blocked after the
// rescan; the camera follows it, aimed at its object plus the centre of its bounds.
TEST_F(PlatformTest, AFlyingPlatformWithOneRouteFliesItEveryTimeAndRescansBothEnds)
{
    LoadRoom();
    ASSERT_FALSE(HasFatalFailure());
    const auto record = flying->GetFlyingPlatformData();
    record->paths.resize(1);
    ASSERT_TRUE(Run(flying->Initialize(), 30));
    turns->SetNbTurn(2);
    Entities::Node* gunner = room->FindChild("Flying/Lift/Deck/Gunner/Body")->GetComponent<Entities::Node>();
    ASSERT_NE(gunner, nullptr);
    for (int flight = 0; flight < 2; ++flight) {
        SCOPED_TRACE(flight);
        StandInCalls::Clear();
        auto task = std::make_shared<Battle::Tasks::TaskFlyingPlatformActivate>(flying);
        LaneReader lanes;
        ASSERT_TRUE(lanes.Run(*app, task, 1200));
        EXPECT_EQ(record->path, 0);
        EXPECT_EQ(flying->GetPosition(), record->paths[0]->GetLastPoint());
        EXPECT_EQ(Notes({"TaskGridManagerScan"}), (std::vector<std::string>{"TaskGridManagerScan 6"})) << "left and reached";
        for (Grids::GridNode* cell : gunner->GetGridNodes()) EXPECT_FALSE(cell->Walkable()) << "the rider's cell";
        EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepCameraFollow"}).size(), 1u);
        EXPECT_EQ(task->GetCameraPosition(),
                  flying->GetGameObject()->GetTransform().Position() + record->relativeBoundsCentroidPosition);
    }
}

// What: a flying platform whose routes give it nothing to fly or draw. Actions: a route of one
// point made current, then no current route. Expected: one point draws no segment; without a route
// nothing is drawn, it cannot be activated and its activation moves nothing.
TEST_F(PlatformTest, AFlyingPlatformWithoutARouteDrawsNothingAndStays)
{
    LoadRoom();
    ASSERT_FALSE(HasFatalFailure());
    turns->SetNbTurn(2);
    const auto record = flying->GetFlyingPlatformData();
    auto single = std::make_shared<Entities::FlyingPlatformPath>(0);
    single->points = {flying->GetPosition()};
    record->paths = {single};
    record->path = 0;
    flying->UpdatePath();
    EXPECT_TRUE(flying->GetVfxPaths().empty()) << "one point, no segment";

    record->path = -1;
    flying->UpdatePath();
    EXPECT_TRUE(flying->GetVfxPaths().empty());
    EXPECT_FALSE(flying->CanBeActivated());
    const glm::vec3 before = flying->GetGameObject()->GetTransform().Position();
    ASSERT_TRUE(Activate(std::make_shared<Battle::Tasks::TaskFlyingPlatformActivate>(flying)));
    EXPECT_EQ(flying->GetGameObject()->GetTransform().Position(), before);
    EXPECT_EQ(flying->GetPosition(), before);
}

// What: an emerging platform's battle with the warrior the room put on its deck. Actions: the battle set-up and
// the initialisation run; it is activated, then activated again; a restore runs on the risen one.
// Expected: sunk to -20 with its colliders off and the warrior out of play; the activation marks it
// risen at once and brings it back to its place in 3 s, its colliders on and the warrior active
// and in the turn order; the second does nothing; the restore leaves it risen and the warrior in
// play.
TEST_F(PlatformTest, AnEmergingPlatformRisesOnceAndStaysRisen)
{
    LoadRoom();
    ASSERT_FALSE(HasFatalFailure());
    // The warrior the room put on its deck.
    const auto climbers = emerge->GetContainer()->GetComponentsInChildren<Entities::NodeVexilWarrior>(true);
    ASSERT_EQ(climbers.size(), 1u);
    auto* climber = climbers.front();
    Entities::Node* rider = climber->Get();
    auto* collider = emerge->GetGameObject()->AddComponent<Brasswick::Engine::BoxCollider>();
    const glm::vec3 place = emerge->GetPosition();

    ASSERT_TRUE(Run(emerge->OnBattleInitialized(), 30));
    ASSERT_TRUE(Run(emerge->Initialize(), 30));
    EXPECT_FLOAT_EQ(emerge->GetGameObject()->GetTransform().Position().y, EmergePlatform::SUNK_HEIGHT);
    EXPECT_FALSE(collider->Enabled());
    const std::vector<Entities::Node*> carried = emerge->GetNodes();
    EXPECT_EQ(carried.size(), 4u) << "the warrior, the sentry, the landing zone and the archive on its deck";
    EXPECT_NE(std::find(carried.begin(), carried.end(), rider), carried.end());
    EXPECT_FALSE(climber->IsActive());
    EXPECT_TRUE(emerge->CanBeActivated());

    auto rise = std::make_shared<Battle::Tasks::TaskEmergePlatformActivate>(emerge);
    LaneReader lanes;
    ASSERT_TRUE(lanes.Run(*app, rise, 1200));
    EXPECT_TRUE(emerge->GetEmergePlatformData()->isEmerged);
    EXPECT_EQ(emerge->GetGameObject()->GetTransform().Position(), place);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(climber->IsActive());
    EXPECT_EQ(turns->GetTurnEntities(climber).size(), 1u);
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepEmergePlatformMoveStart"}).size(), 1u);
    EXPECT_FALSE(emerge->CanBeActivated());
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepCameraCenter"}).front().rfind(
                  "StepCameraCenter " + LaneReader::Vector(glm::vec3(place.x, 0.0f, place.z)) + " tolerance 1", 0),
              0u)
        << "the camera looks at its place on the floor";

    LaneReader again;
    ASSERT_TRUE(again.Run(*app, std::make_shared<Battle::Tasks::TaskEmergePlatformActivate>(emerge), 60));
    EXPECT_TRUE(again.TextsOf(std::vector<std::string>{"StepEmergePlatformMoveStart"}).empty()) << "it rises once";
    EXPECT_EQ(turns->GetTurnEntities(climber).size(), 1u);

    ASSERT_TRUE(Run(std::dynamic_pointer_cast<Blackbox::Tasks::ITask>(emerge->GetLoadTask()), 60));
    EXPECT_EQ(emerge->GetGameObject()->GetTransform().Position(), place) << "no sinking after a restore";
    EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(climber->IsActive());
}

// What: a platform placed without bounds meshes. Actions: its object made and prepared in turn 2.
// Expected: an error naming it and the field; no cells; never activatable.
TEST_F(PlatformTest, APlatformWithoutBoundsIsAnErrorAndNeverActivates)
{
    LogCapture log;
    turns->SetNbTurn(2);
    auto* object = scene->CreateGameObject("BareLift");
    auto* platform = object->AddComponent<FlyingPlatform>();
    auto route = std::make_shared<Entities::FlyingPlatformPath>(0);
    route->points = {glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)};
    platform->GetFlyingPlatformData()->paths = {route};
    platform->GetFlyingPlatformData()->path = 0;
    platform->Prepare();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"BareLift", "boundsContainer"}), 1);
    EXPECT_TRUE(platform->GetCoordinates().empty());
    EXPECT_FALSE(platform->CanBeActivated());
}

} // namespace
} // namespace SkillTaskBaseTests
