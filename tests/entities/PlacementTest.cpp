#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "entities/AreaSpawn.h"
#include "entities/AreaSpawnData.h"
#include "entities/AreaSpawnDataMb.h"
#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/AreaTriggerAllDataMb.h"
#include "entities/AreaTriggerData.h"
#include "entities/AreaTriggerGroundTrap.h"
#include "entities/AreaTriggerGroundTrapDataMb.h"
#include "entities/BarrierDataMb.h"
#include "entities/BarrierSpanLayout.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformDataMb.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformDataMb.h"
#include "entities/PlatformData.h"
#include "entities/GeneratorDataMb.h"
#include "entities/MitesTrapDataMb.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeVexilTurretData.h"
#include "entities/Player.h"
#include "entities/RaggantSpawnDataMb.h"
#include "entities/SarcophagusDataMb.h"
#include "entities/ThroneDataMb.h"
#include "entities/VexilTurretCrossDataMb.h"
#include "entities/VexilTurretDataMb.h"
#include "entities/VexilWarriorDataMb.h"
#include "helpers/Search.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskIAreaTriggerTaskTrigger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::AWAKE_LEVEL;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::RandomSpawnConfig;
using Brasswick::Engine::GameObject;

// The room of placed things over the shipped content, with every game component registered.
class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        content = std::make_unique<GameContent>();
    }
    void TearDown() override
    {
        DungeonManager::mission.reset();
        Cindral::Config::Search::Clear();
        app.reset();
        content.reset();
    }

    // Loads the room and runs the room initialisation passes over it.
    GameObject* InitializedRoom(const char* sceneName = "TestPlacementRoom")
    {
        Brasswick::Engine::Scene* scene = app->Scenes().LoadScene(sceneName);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        GameObject* room = nullptr;
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == "Room") room = root;
        }
        EXPECT_NE(room, nullptr);
        if (room) Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        return room;
    }

    void UseMissionConfig(const char* name)
    {
        auto mission = std::make_shared<Cindral::Hub::Mission>();
        mission->randomSpawnConfig = content->Named<RandomSpawnConfig>(name);
        ASSERT_NE(mission->randomSpawnConfig, nullptr) << name;
        DungeonManager::mission = mission;
    }

    template <class P>
    static P* Placement(GameObject* room, const char* path)
    {
        GameObject* object = room ? room->FindChild(path) : nullptr;
        return object ? object->GetComponent<P>() : nullptr;
    }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::unique_ptr<GameContent> content;
};

// A placed unit through the room initialisation passes.
// Load the room, run the set-up, preparation and initialisation passes over it.
// The unit's node sits under its placement, set up with the authored entity and its awake level.
TEST_F(PlacementTest, APlacedUnitIsParentedUnderItsPlacementAndSetUpWithItsEntity)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom();
    auto* placement = Placement<VexilWarriorDataMb>(room, "Warrior");
    ASSERT_NE(placement, nullptr);
    NodeVexilWarrior* unit = placement->GetNode();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetTransform()->Parent(), placement->GetTransform());
    EXPECT_EQ(placement->enemyGroup, EntityDataMbBase::ENEMY_GROUP::ENEMY_GROUP_2);
    EXPECT_EQ(unit->GetEntity(), placement->entity.get());
    ASSERT_NE(placement->entity->baseData, nullptr) << "the entity's own setup ran";
    EXPECT_EQ(placement->entity->GetRefData(), content->Named<VexilWarriorDataBase>("Vexil Warrior"));
    EXPECT_EQ(unit->GetAwakeLevel(), AWAKE_LEVEL::LEVEL_2);
    EXPECT_TRUE(Cindral::Config::Search::INodeControllables.Contains(unit)) << "the later passes ran on it";
}

// A placement without a node does nothing when the room is set up.
TEST_F(PlacementTest, APlacementWithoutANodeDoesNothing)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom();
    auto* placement = Placement<GeneratorDataMb>(room, "GeneratorUnplaced");
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->GetNode(), nullptr);
    EXPECT_EQ(placement->entity->baseData, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

// Turrets placed with and without a definition.
// Set up the room under a mission whose configuration deploys the heavy turret.
// The authored turret keeps its definition; the other takes a copy of the heavy one.
TEST_F(PlacementTest, ATurretKeepsItsAuthoredDefinitionAndOneWithoutDrawsFromTheMission)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom();
    auto* authored = Placement<VexilTurretDataMb>(room, "TurretAuthored");
    auto* drawn = Placement<VexilTurretDataMb>(room, "TurretDrawn");
    ASSERT_NE(authored, nullptr);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(authored->entity->GetRefData(), content->Named<VexilTurretDataBase>("VexilTurret_Default"));
    ASSERT_NE(drawn->entity->GetRefData(), nullptr);
    EXPECT_EQ(drawn->entity->GetRefData()->name, "VexilTurret_Heavy");
    EXPECT_NE(drawn->entity->GetRefData(), content->Named<VexilTurretDataBase>("VexilTurret_Heavy")) << "a copy";
    ASSERT_NE(drawn->GetNode(), nullptr);
    EXPECT_EQ(drawn->GetNode()->GetNodeVexilTurretData()->life.hpMax, 10);
    EXPECT_EQ(drawn->GetNode()->GetNodeVexilTurretData()->awakeLevel, AWAKE_LEVEL::LEVEL_1);
}

// A draw of another kind's definition, or from a configuration without the kind's deployments,
// stops the set-up with an error naming the placement and the kind; the node is left as it was.
TEST_F(PlacementTest, ADrawOfTheWrongKindStopsTheSetUpNamingThePlacement)
{
    Brasswick::Engine::Scene* scene = app->Scenes().CreateScene("Room");
    app->Scenes().SetActiveScene(scene);
    const struct {
        const char* config;
        const char* expected;
    } cases[] = {
        {"SpawnConfig_MixedTurrets", "is not a VexilTurretCrossDataBase"},
        // An empty list gives no definition (its warning names the configuration and the list).
        {"SpawnConfig_Empty", "the random definition (none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        UseMissionConfig(c.config);
        GameObject* object = scene->CreateGameObject("Cross");
        GameObject* body = scene->CreateGameObject("Body");
        auto* node = body->AddComponent<NodeVexilTurretCross>();
        auto* placement = object->AddComponent<VexilTurretCrossDataMb>();
        placement->SetNode(node);
        try {
            placement->Setup();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("VexilTurretCrossDataMb on 'Cross'"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
        EXPECT_EQ(placement->entity->RefData(), nullptr);
        EXPECT_EQ(node->GetNodeVexilTurretCrossData()->entity, nullptr);
        EXPECT_EQ(body->GetTransform().Parent(), nullptr);
    }
}

// The span preview of a placed barrier of span 3, run by hand.
// Run the preview on the barrier's placement.
// The placement stands on the node; fences at -2.5 and 2.5, the laser from -1.5 to 1.5.
TEST_F(PlacementTest, TheBarrierPreviewLaysItsSpanOut)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom();
    auto* placement = Placement<BarrierDataMb>(room, "Barrier");
    ASSERT_NE(placement, nullptr);
    NodeBarrier* barrier = placement->GetNode();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->GetNodeBarrierData()->space, 3);
    EXPECT_TRUE(barrier->GetNodeBarrierData()->autoExecute);
    EXPECT_EQ(barrier->GetNodeBarrierData()->nbTurnActive, 2);

    barrier->GetTransform()->SetPosition({4.0f, 0.0f, 8.0f});
    placement->OnInspectorGUI();
    EXPECT_EQ(placement->GetTransform()->Position(), glm::vec3(4.0f, 0.0f, 8.0f));
    GameObject* body = barrier->GetGameObject();
    EXPECT_FLOAT_EQ(body->FindChild("LeftFence")->GetTransform().LocalPosition().x, -2.5f);
    EXPECT_FLOAT_EQ(body->FindChild("RightFence")->GetTransform().LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(body->FindChild("Collider")->GetTransform().LocalScale().x, 6.0f);
    EXPECT_FLOAT_EQ(body->FindChild("Collider")->GetTransform().LocalScale().y, 2.0f) << "y kept";
    GameObject* laser = body->FindChild("Laser");
    EXPECT_FLOAT_EQ(laser->GetTransform().LocalPosition().x, -1.5f);
    auto* beam = laser->FindChild("Beam")->GetComponent<Brasswick::Engine::LineRenderer>();
    ASSERT_NE(beam, nullptr) << "inactive lines are laid out too";
    ASSERT_EQ(beam->PositionCount(), 2);
    EXPECT_FLOAT_EQ(laser->GetTransform().LocalPosition().x + beam->GetPosition(0).x, -1.5f);
    EXPECT_FLOAT_EQ(laser->GetTransform().LocalPosition().x + beam->GetPosition(1).x, 1.5f);
    EXPECT_FLOAT_EQ(beam->GetPosition(1).y, 0.5f);
}

// A spawn zone's placement takes the cells of its bounds meshes when created and hands them, with
// its flag and position, to the first active zone below it when the room is set up.
TEST_F(PlacementTest, ASpawnZonePlacementSetsUpTheFirstActiveZone)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom();
    auto* placement = Placement<AreaSpawnDataMb>(room, "SpawnZone");
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->startPosition, AreaSpawnDataMb::START_POSITION::START_POSITION_2);
    // The strip spans x 5 to 7, z 1 to 2 in the world.
    const std::vector<glm::vec3> cells{{5.5f, 0.0f, 1.5f}, {6.5f, 0.0f, 1.5f}};
    EXPECT_EQ(placement->gridNodeCoordinates, cells);
    const AreaSpawnData& zone = *Placement<AreaSpawn>(room, "SpawnZone/Zone")->SpawnData();
    EXPECT_TRUE(zone.forReinforcement);
    EXPECT_EQ(zone.gridNodeCoordinates, cells);
    EXPECT_EQ(zone.basePosition, glm::vec3(6.0f, 0.0f, 1.0f));
    const AreaSpawnData& stored = *Placement<AreaSpawn>(room, "SpawnZone/ZoneStored")->SpawnData();
    EXPECT_FALSE(stored.forReinforcement);
    EXPECT_TRUE(stored.gridNodeCoordinates.empty()) << "an inactive zone is passed over";
}

// The span layouts of the barrier and the wall for odd and even spans.
TEST(BarrierSpanLayoutTest, FencesAndLaserFollowTheSpan)
{
    const struct {
        bool wall;
        int space;
        float collider, left, right, colliderScale, laserFrom, laserTo;
    } cases[] = {
        {false, 3, 0.0f, -2.5f, 2.5f, 6.0f, -1.5f, 1.5f},
        {false, 2, 0.5f, -1.5f, 2.5f, 5.0f, -0.5f, 1.5f},
        {true, 3, 0.0f, -2.0f, 2.0f, 5.0f, -1.5f, 1.5f},
        {true, 2, 0.5f, -1.0f, 2.0f, 4.0f, -0.5f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.wall ? "wall " : "barrier ") + std::to_string(c.space));
        const BarrierSpanLayout layout = c.wall ? BarrierSpanLayout::ForWall(c.space) : BarrierSpanLayout::ForBarrier(c.space);
        EXPECT_FLOAT_EQ(layout.colliderX, c.collider);
        EXPECT_FLOAT_EQ(layout.leftFenceX, c.left);
        EXPECT_FLOAT_EQ(layout.rightFenceX, c.right);
        EXPECT_FLOAT_EQ(layout.colliderScaleX, c.colliderScale);
        EXPECT_FLOAT_EQ(layout.laserX, c.laserFrom);
        EXPECT_FLOAT_EQ(layout.laserX + layout.laserEndX, c.laserTo);
        if (c.wall) {
            EXPECT_FLOAT_EQ(layout.obstacleScaleX, static_cast<float>(c.space));
        }
    }
}

// A placement whose node path names nothing, or an object without the kind's node, fails the
// scene's load, naming the field.
TEST_F(PlacementTest, ANodeOfTheWrongKindIsALoadError)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::ofstream(folder.Path() / "scenes" / "Broken.json") << R"({"objects": [
        {"name": "Turret", "components": [{"type": "VexilTurretDataMb", "fields": {"node": "Body"}}],
         "children": [{"name": "Body", "components": [{"type": "Node"}, {"type": "NodeGenerator"}]}]}]})";
    Brasswick::Engine::Application other(folder.Path());
    ASSERT_TRUE(GameContent::RegisterComponents(other.Components()));
    log.entries.clear();
    EXPECT_EQ(other.Scenes().LoadScene("Broken"), nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Broken", "'node'", "no node of this kind"}), 1);
}

// A trigger-all zone's placement through the room initialisation passes.
// Load the room of zones and platforms, run the set-up, preparation and initialisation passes.
// The first active zone below it holds the bounds' cells, the authored settings and position.
TEST_F(PlacementTest, ATriggerAllPlacementSetsUpTheFirstActiveZone)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom("TestPlacementZones");
    auto* placement = Placement<AreaTriggerAllDataMb>(room, "TriggerAll");
    ASSERT_NE(placement, nullptr);
    // The strip spans x 1 to 3, z 3 to 4 in the world.
    const std::vector<glm::vec3> cells{{1.5f, 0.0f, 3.5f}, {2.5f, 0.0f, 3.5f}};
    EXPECT_EQ(placement->gridNodeCoordinates, cells);

    auto* zone = Placement<AreaTriggerAll>(room, "TriggerAll/Zone");
    ASSERT_NE(zone, nullptr);
    const AreaTriggerData& data = *zone->GetAreaTriggerData();
    EXPECT_EQ(data.gridNodeCoordinates, cells);
    EXPECT_TRUE(data.gridNodes.empty());
    EXPECT_EQ(data.basePosition, glm::vec3(2.0f, 0.0f, 3.0f));
    ASSERT_EQ(data.playerTriggerables.size(), 1u);
    EXPECT_EQ(data.playerTriggerables.front(), content->Named<Player>("Player_Vexil"));
    EXPECT_EQ(zone->GetAwakeLevel(), AWAKE_LEVEL::LEVEL_3);
    EXPECT_TRUE(zone->IsShown());
    EXPECT_TRUE(data.doNotStopMove);
    EXPECT_FALSE(zone->ActiveVexilActivityUI());
    const Cindral::Dungeon::Entities::AreaTriggerAllData& record = zone->GetAreaTriggerAllData();
    ASSERT_EQ(record.nodeInteractivesToTrigger.size(), 1u);
    EXPECT_EQ(record.nodeInteractivesToTrigger.front().Get(), nullptr) << "the door is not interactive: an empty entry";
    EXPECT_NE(dynamic_cast<Cindral::Dungeon::Interactive::Tasks::TaskIAreaTriggerTaskTrigger*>(record.task.get()), nullptr)
        << "the zone runs the content task its placement names";

    const AreaTriggerAll* stored = Placement<AreaTriggerAll>(room, "TriggerAll/ZoneOff");
    EXPECT_TRUE(stored->GetAreaTriggerData()->gridNodeCoordinates.empty()) << "an inactive zone is passed over";
    EXPECT_TRUE(stored->ActiveVexilActivityUI());
}

// Ground traps with and without their zone.
// Set up the room; move the trap's zone and run the placement's preview by hand.
// The bare one warns once with its name; the other's zone is set up; the preview follows the zone.
TEST_F(PlacementTest, AGroundTrapPlacementSetsUpItsZoneOrWarnsWithoutOne)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom("TestPlacementZones");
    int warnings = 0;
    for (const auto& entry : log.entries) {
        if (entry.message.find("needs a AreaTriggerGroundTrap") == std::string::npos) continue;
        ++warnings;
        EXPECT_EQ(entry.type, Brasswick::Engine::LogType::Warning);
        EXPECT_EQ(entry.message, "TrapBare needs a AreaTriggerGroundTrap!");
    }
    EXPECT_EQ(warnings, 1);

    auto* placement = Placement<AreaTriggerGroundTrapDataMb>(room, "Trap");
    ASSERT_NE(placement, nullptr);
    AreaTriggerGroundTrap* trap = placement->GetNode();
    ASSERT_NE(trap, nullptr);
    const std::vector<glm::vec3> cells{{7.5f, 0.0f, 8.5f}, {8.5f, 0.0f, 8.5f}};
    EXPECT_EQ(trap->GetAreaTriggerData()->gridNodeCoordinates, cells);
    EXPECT_EQ(trap->GetAreaTriggerData()->basePosition, glm::vec3(8.0f, 0.0f, 8.0f)) << "the placement's position, not the zone's";
    EXPECT_EQ(trap->GetAwakeLevel(), AWAKE_LEVEL::LEVEL_1);
    EXPECT_EQ(trap->GetTransform()->Parent(), placement->GetTransform()) << "the zone stays where it was authored";

    trap->GetTransform()->SetPosition({3.0f, 0.0f, 9.0f});
    placement->OnInspectorGUI();
    EXPECT_EQ(placement->GetTransform()->Position(), glm::vec3(3.0f, 0.0f, 9.0f));
}

// Platforms carrying what is placed on them, one case per kind and one without a platform.
// Set up the room of zones and platforms.
// The platform sits under its placement; active set-up-able objects ride in its node container.
TEST_F(PlacementTest, APlatformPlacementCarriesTheSetupableObjectsBelowIt)
{
    UseMissionConfig("SpawnConfig_Default");
    GameObject* room = InitializedRoom("TestPlacementZones");
    ASSERT_NE(room, nullptr);

    auto* emergePlacement = Placement<EmergePlatformDataMb>(room, "Emerge");
    ASSERT_NE(emergePlacement, nullptr);
    EmergePlatform* emerge = emergePlacement->GetNode();
    ASSERT_NE(emerge, nullptr);
    EXPECT_EQ(emerge->GetTransform()->Parent(), emergePlacement->GetTransform());
    GameObject* deck = emerge->GetNodeContainer();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->Name(), "Deck");
    GameObject* rider = deck->FindChild("Rider");
    ASSERT_NE(rider, nullptr) << "an active placement rides on the platform";
    EXPECT_EQ(rider->GetTransform().Position(), glm::vec3(5.0f, 0.0f, 4.0f)) << "it keeps its place in the world";
    EXPECT_NE(room->FindChild("Emerge/Decor"), nullptr) << "an object with nothing to set up stays";
    EXPECT_NE(room->FindChild("Emerge/Stored"), nullptr) << "an inactive placement stays";
    EXPECT_EQ(emergePlacement->GetGameObject()->GetTransform().Parent(), &room->GetTransform()) << "its own object stays";
    EXPECT_EQ(emerge->GetPlatformData().autoExecuteAtFullTurns, (std::vector<int>{2, 4}));
    EXPECT_TRUE(emerge->GetPlatformData().autoExecuteWhenEnterRoom);

    auto* flyingPlacement = Placement<FlyingPlatformDataMb>(room, "Flying");
    ASSERT_NE(flyingPlacement, nullptr);
    FlyingPlatform* flying = flyingPlacement->GetNode();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->GetTransform()->Parent(), flyingPlacement->GetTransform());
    EXPECT_NE(flying->GetNodeContainer()->FindChild("Rider"), nullptr);
    EXPECT_NE(room->FindChild("Flying/Route"), nullptr) << "the route points are not carried";
    EXPECT_EQ(flying->pathContainer, &room->FindChild("Flying/Route")->GetTransform());
    EXPECT_TRUE(flying->activateEveryFullTurn);
    EXPECT_TRUE(flying->GetPlatformData().autoExecuteAtFullTurns.empty());
    EXPECT_FALSE(flying->GetPlatformData().autoExecuteWhenEnterRoom);

    EXPECT_NE(room->FindChild("FlyingBare/Rider"), nullptr) << "without a platform nothing moves";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

// Zone and platform placements whose paths name nothing, or an object of another kind, fail the
// scene's load naming the field.
TEST_F(PlacementTest, ZoneAndPlatformPathsToNothingAreLoadErrors)
{
    const struct {
        const char* component;
        const char* fields;
        const char* field;
        const char* expected;
    } cases[] = {
        {"AreaTriggerGroundTrapDataMb", R"({"node": "Body"})", "'node'", "has no AreaTriggerGroundTrap"},
        {"AreaTriggerAllDataMb", R"({"boundsContainer": "Missing"})", "'boundsContainer'", "no object 'Missing'"},
        {"AreaTriggerAllDataMb", R"({"nodeInteractivesToTrigger": ["Body", "Gone"]})", "'nodeInteractivesToTrigger'", "no object 'Gone'"},
        {"AreaTriggerAllDataMb", R"({"task": "TaskNobodyWrote"})", "'task'", "no area-trigger task named 'TaskNobodyWrote'"},
        {"EmergePlatformDataMb", R"({"node": "Body"})", "'node'", "has no EmergePlatform"},
        {"FlyingPlatformDataMb", R"({"node": "Lift"})", "'node'", "no object 'Lift'"},
        {"FlyingPlatformDataMb", R"({"pathContainer": "Route"})", "'pathContainer'", "no object 'Route'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + c.fields);
        TemporaryFolder folder;
        std::filesystem::create_directories(folder.Path() / "scenes");
        std::ofstream(folder.Path() / "scenes" / "Broken.json")
            << R"({"objects": [{"name": "Placed", "components": [{"type": ")" << c.component << R"(", "fields": )"
            << c.fields << R"(}], "children": [{"name": "Body", "components": [{"type": "Node"}]}]}]})";
        Brasswick::Engine::Application other(folder.Path());
        ASSERT_TRUE(GameContent::RegisterComponents(other.Components()));
        log.entries.clear();
        EXPECT_EQ(other.Scenes().LoadScene("Broken"), nullptr);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Broken", c.field, c.expected}), 1);
    }
}

// What is tested: the spawner placements read the automatic-execution settings of their entity.
// Actions: load a scene of one placement of each kind, then one with a broken full-turn list.
// Expected: each entity holds its authored settings; the throne has no full turns; the list fails naming it.
TEST_F(PlacementTest, SpawnerPlacementsReadTheirAutomaticExecutionSettings)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    const auto placement = [](const char* name, const char* component, const char* entity) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": ")" + component +
               R"(", "fields": {"entity": )" + entity + "}}]}";
    };
    std::ofstream(folder.Path() / "scenes" / "Spawners.json")
        << R"({"objects": [)"
        << placement("Sarcophagus", "SarcophagusDataMb",
                     R"({"awakeLevel": 3, "autoExecuteWhenEnterRoom": true, "autoExecuteEveryXTurn": 2,
                         "autoExecuteAtFullTurns": [1, 4], "maxExecution": -1})")
        << ", "
        << placement("Spawn", "RaggantSpawnDataMb",
                     R"({"autoExecuteWhenAwakeLevelIncreased": true, "autoExecuteAtFullTurns": [2], "maxExecution": 3})")
        << ", "
        << placement("Trap", "MitesTrapDataMb", R"({"awakeLevel": 1, "autoExecuteEveryXTurn": 4, "maxExecution": 2})")
        << ", "
        << placement("Throne", "ThroneDataMb",
                     R"({"awakeLevel": 5, "autoExecuteWhenEnterRoom": true, "autoExecuteAtFullTurns": "ignored",
                         "maxExecution": 1})")
        << "]}";
    std::ofstream(folder.Path() / "scenes" / "Broken.json")
        << R"({"objects": [)" << placement("Trap", "MitesTrapDataMb", R"({"autoExecuteAtFullTurns": [1, "two"]})")
        << "]}";
    Brasswick::Engine::Application other(folder.Path());
    ASSERT_TRUE(GameContent::RegisterComponents(other.Components()));
    log.entries.clear();
    Brasswick::Engine::Scene* scene = other.Scenes().LoadScene("Spawners");
    ASSERT_NE(scene, nullptr);
    std::map<std::string, GameObject*> placed;
    for (GameObject* root : scene->GetRootGameObjects()) placed[root->Name()] = root;

    const auto* sarcophagus = placed["Sarcophagus"]->GetComponent<SarcophagusDataMb>()->entity.get();
    EXPECT_EQ(sarcophagus->awakeLevel, AWAKE_LEVEL::LEVEL_3);
    EXPECT_TRUE(sarcophagus->autoExecuteWhenEnterRoom);
    EXPECT_FALSE(sarcophagus->autoExecuteWhenAwakeLevelIncreased);
    EXPECT_EQ(sarcophagus->autoExecuteEveryXTurn, 2);
    EXPECT_EQ(sarcophagus->autoExecuteAtFullTurns, (std::vector<int>{1, 4}));
    EXPECT_EQ(sarcophagus->maxExecution, -1);

    const auto* spawn = placed["Spawn"]->GetComponent<RaggantSpawnDataMb>()->entity.get();
    EXPECT_TRUE(spawn->autoExecuteWhenAwakeLevelIncreased);
    EXPECT_EQ(spawn->autoExecuteAtFullTurns, (std::vector<int>{2}));
    EXPECT_EQ(spawn->maxExecution, 3);

    const auto* trap = placed["Trap"]->GetComponent<MitesTrapDataMb>()->entity.get();
    EXPECT_EQ(trap->awakeLevel, AWAKE_LEVEL::LEVEL_1);
    EXPECT_EQ(trap->autoExecuteEveryXTurn, 4);
    EXPECT_TRUE(trap->autoExecuteAtFullTurns.empty());
    EXPECT_EQ(trap->maxExecution, 2);

    const auto* throne = placed["Throne"]->GetComponent<ThroneDataMb>()->entity.get();
    EXPECT_EQ(throne->awakeLevel, AWAKE_LEVEL::LEVEL_5);
    EXPECT_TRUE(throne->autoExecuteWhenEnterRoom);
    EXPECT_EQ(throne->maxExecution, 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0) << "the throne has no full-turn list to read";

    EXPECT_EQ(other.Scenes().LoadScene("Broken"), nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Broken", "autoExecuteAtFullTurns", "list of whole numbers"}), 1);
}

} // namespace
