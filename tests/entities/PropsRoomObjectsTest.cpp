#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/BuffContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/Node.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveData.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeVexilArchive.h"
#include "entities/NodeVexilArchiveData.h"
#include "entities/NodeVexilComputer.h"
#include "entities/NodeVexilComputerData.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/VexilArchiveDataMb.h"
#include "entities/VexilComputerDataMb.h"
#include "entities/VexilTacticalPointCollectableArchiveDataMb.h"
#include "framework/sound/FmodEventInstance.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Grids::GridManager;
using Cindral::Dungeon::Grids::GridNode;
namespace Search = Cindral::Config;

// The node a placement below the room set up; null without one.
template <class Placement>
auto* Placed(const GameObject& room, const char* name)
{
    GameObject* object = room.FindChild(name);
    auto* placement = object ? object->GetComponent<Placement>() : nullptr;
    return placement ? placement->GetNode() : nullptr;
}

// The props room over the shipped content on an 8 x 8 walking grid from the origin (cell (x, z)
// centred on (x + 0.5, z + 0.5)): "PylonSet" set up at (2.5, 2.5) with hit points over (2, 2)
// twice and (3, 2); "PylonUnset" never set up; "PylonBare" set up without a hit point; the
// archive "ArchiveA" (awake level 2, two search points), the console "ConsoleA" (level 1, none)
// and "ArchiveUnset", placed without an entity.
class PropsRoomObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        content = std::make_unique<GameContent>();
        Brasswick::Engine::Scene* scene = app->Scenes().LoadScene("TestPropsRoom");
        ASSERT_NE(scene, nullptr);
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == "Room") room = root;
        }
        ASSERT_NE(room, nullptr);
        GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(Brasswick::Engine::Physics::NameToLayer("Ground"));
        floor->GetTransform().SetPosition({4.0f, 0.0f, 4.0f});
        floor->AddComponent<Brasswick::Engine::PlaneCollider>()->SetSize({8.0f, 8.0f});
        auto* pathfinder = scene->CreateGameObject("Battle")->AddComponent<Brasswick::Engine::Pathfinder>();
        auto graph = GridManager::Create1x1Grid(8, 8, {4.0f, -0.5f, 4.0f});
        ASSERT_NE(graph, nullptr);
        pathfinder->Scan();
        manager = scene->CreateGameObject("Grids")->AddComponent<GridManager>();
        manager->SetGrid(GridManager::GRID::Grid_1x1, std::make_unique<Cindral::Dungeon::Grids::GridRoom>(8, 8, graph, nullptr, false));
        unsetBody = room->FindChild("PylonUnset");
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        pylon = Placed<VexilTacticalPointCollectableArchiveDataMb>(*room, "PylonSet");
        bare = Placed<VexilTacticalPointCollectableArchiveDataMb>(*room, "PylonBare");
        unset = unsetBody ? unsetBody->GetComponent<NodeTacticalPointVexilArchive>() : nullptr;
        archive = Placed<VexilArchiveDataMb>(*room, "ArchiveA");
        console = Placed<VexilComputerDataMb>(*room, "ConsoleA");
        ASSERT_TRUE(pylon && bare && unset && archive && console);
    }
    void TearDown() override
    {
        Cindral::Dungeon::Battle::BattleManager::gridManager = nullptr;
        Cindral::Dungeon::Exploration::DungeonManager::mission.reset();
        Search::Search::Clear();
        app.reset();
        content.reset();
    }

    GridNode* Cell(int x, int z) const { return manager->GetGrid(GridManager::GRID::Grid_1x1)->GetNode(x, z); }

    std::unique_ptr<Brasswick::Engine::Application> app;
    std::unique_ptr<GameContent> content;
    LogCapture log;
    GameObject* room = nullptr;
    GameObject* unsetBody = nullptr;
    GridManager* manager = nullptr;
    NodeTacticalPointVexilArchive* pylon = nullptr;
    NodeTacticalPointVexilArchive* bare = nullptr;
    NodeTacticalPointVexilArchive* unset = nullptr;
    NodeVexilArchive* archive = nullptr;
    NodeVexilComputer* console = nullptr;
};

// What is tested: the pylon's store. Actions: per row, the points set, then a collect or refill;
// then a reset. Expected: the row's points, always within 0 .. capacity; the reset changes nothing;
// collectable exactly while it holds points, whatever its active flag.
TEST_F(PropsRoomObjectsTest, APylonStoresWithinItsCapacityAndIsCollectableWhileItHoldsPoints)
{
    struct Row {
        const char* what;
        int stored;
        bool refill;
        int n;
        int expected;
    };
    const std::vector<Row> rows{
        {"collect more than stored", 5, false, 8, 0}, {"refill past the capacity", 5, true, 8, 10},
        {"negative refill", 2, true, -3, 0},          {"collect some", 5, false, 2, 3},
        {"negative collect", 9, false, -4, 10},
    };
    ASSERT_EQ(pylon->GetTacticalPointMax(), 10);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        pylon->SetTacticalPoint(row.stored);
        if (row.refill) pylon->Refill(row.n);
        else pylon->Collect(row.n);
        EXPECT_EQ(pylon->GetTacticalPoint(), row.expected);
        pylon->Reset();
        EXPECT_EQ(pylon->GetTacticalPoint(), row.expected) << "a reset changes nothing";
    }
    pylon->SetActive(true);
    pylon->SetTacticalPoint(0);
    EXPECT_FALSE(pylon->CanBeCollected()) << "active but empty";
    pylon->SetActive(false);
    pylon->SetTacticalPoint(3);
    EXPECT_TRUE(pylon->CanBeCollected()) << "inactive with points";
}

// What is tested: the cells a pylon stands on. Actions: ask the set-up pylon before the battle's
// grid exists, then with it (with and without a base cell), move a hit point and ask again; ask
// the pylon without hit points. Expected: no cell without a grid; the cells under its "_HIT_"
// points, each once, the base cell ignored and the answer kept for good; none for the bare one.
TEST_F(PropsRoomObjectsTest, APylonStandsOnTheCellsUnderItsHitPointsFoundOnce)
{
    EXPECT_TRUE(pylon->GetGridNodes().empty()) << "no battle grid yet";
    Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
    const std::vector<GridNode*> expected{Cell(2, 2), Cell(3, 2)};
    EXPECT_EQ(pylon->GetGridNodes(), expected);
    EXPECT_EQ(pylon->GetGridNodes(Cell(6, 6)), expected) << "the base cell is ignored";
    pylon->GetGameObject()->FindChild("POINT_HIT_B")->GetTransform().SetPosition({6.5f, 1.0f, 6.5f});
    EXPECT_EQ(pylon->GetGridNodes(), expected) << "found once, kept";
    EXPECT_TRUE(bare->GetGridNodes().empty());
}

// What is tested: a pylon's life from the room. Actions: read the set-up and the never set-up
// pylons; inject records of another kind and counts out of range; destroy the set-up one.
// Expected: set up: active, empty, intact mesh, among the collectables and the saved entities;
// never set up: inactive, empty, broken look, in neither; a foreign record is refused and the
// live one kept; a count is clamped with a warning naming the pylon; destroyed, it leaves both.
TEST_F(PropsRoomObjectsTest, APylonSetUpFromTheRoomComesActiveAndEmptyAndIsSavedAndRestored)
{
    EXPECT_TRUE(pylon->GetActive());
    EXPECT_EQ(pylon->GetTacticalPoint(), 0);
    EXPECT_TRUE(pylon->meshNormal->ActiveSelf());
    EXPECT_FALSE(pylon->meshBroken->ActiveSelf());
    EXPECT_TRUE(Search::Search::INodeTacticalPointCollectables.Contains(pylon));
    EXPECT_TRUE(Search::Search::INodeSaveables.Contains(pylon));
    EXPECT_FALSE(unset->GetActive());
    EXPECT_EQ(unset->GetTacticalPoint(), 0);
    EXPECT_TRUE(unset->meshBroken->ActiveSelf());
    EXPECT_FALSE(unset->meshNormal->ActiveSelf());
    EXPECT_EQ(pylon->GetContainer(), pylon->GetGameObject()->FindChild("DronePoints"));

    const auto live = pylon->GetNodeTacticalPointVexilArchiveData();
    pylon->Inject(0, std::make_shared<NodeVexilArchiveData>());
    EXPECT_EQ(pylon->GetNodeTacticalPointVexilArchiveData(), live) << "a record of another kind is refused";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Pylon 'Body'", "NodeVexilArchiveData"}), 1);
    for (const auto& [saved, kept] : {std::pair{15, 10}, std::pair{-3, 0}, std::pair{7, 7}}) {
        auto record = std::make_shared<NodeTacticalPointVexilArchiveData>();
        record->tacticalPoint = saved;
        log.entries.clear();
        pylon->Inject(0, record);
        ASSERT_EQ(pylon->GetNodeTacticalPointVexilArchiveData(), record);
        EXPECT_EQ(pylon->GetTacticalPoint(), kept) << saved;
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Pylon 'Body'", std::to_string(saved)}), saved == kept ? 0 : 1);
    }
    // Taken before the pylon goes: a cast through a freed object is no answer.
    INodeTacticalPointCollectable* asCollectable = pylon;
    INodeSaveable* asSaveable = pylon;
    GameObject::DestroyImmediate(pylon->GetGameObject());
    EXPECT_FALSE(Search::Search::INodeTacticalPointCollectables.Contains(asCollectable));
    EXPECT_FALSE(Search::Search::INodeSaveables.Contains(asSaveable));
}

// What is tested: the pylon's look. Actions: initialise six fresh models; light the room's pylon,
// let 0.3 s pass, put it out and let 0.3 s pass; switch it off while lit; light and put out a
// model with no parts. Expected: six successive loop variants running 1..5 round; lit: light
// back to its intensity, particles playing, the lit material at emission 1, the loop started;
// out: light 0, particles stopped, the dark material at 0, the loop fading out over 1.5 s; the
// same fade when switched off; the bare model fails on nothing.
TEST_F(PropsRoomObjectsTest, APylonModelLightsAndGoesDarkWithItsLoopVariantCountedOverAllPylons)
{
    std::vector<std::string> variants;
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        const int next = NodeTacticalPointVexilArchiveModel::soundLoopIndex % 5 + 1;
        expected.push_back(std::string(NodeTacticalPointVexilArchiveModel::SOUND_LOOP_PREFIX) + std::to_string(next));
        auto* model = room->CreateChild("Loop" + std::to_string(i))->AddComponent<NodeTacticalPointVexilArchiveModel>();
        model->Initialize();
        variants.push_back(model->soundLoop->GetEventPath());
    }
    EXPECT_EQ(variants, expected);

    NodeTacticalPointVexilArchiveModel* model = pylon->Model();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->greenLight.Get() && model->dataParticle.Get() && model->archive.Get());
    EXPECT_EQ(model->defaultLightIntensity, 1.5f);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) app->Tick();
    };
    model->Disable();
    frames(12);
    model->Enable();
    frames(12);
    EXPECT_FLOAT_EQ(model->greenLight->intensity, 1.5f);
    EXPECT_TRUE(model->dataParticle->IsPlaying());
    EXPECT_EQ(model->archive->SharedMaterial()->GetFloat("_EmissionIntensity"), 1.0f);
    EXPECT_TRUE(model->soundLoop->IsPlaying() || model->soundLoop->IsStarting());
    model->Disable();
    frames(12);
    EXPECT_FLOAT_EQ(model->greenLight->intensity, 0.0f);
    EXPECT_FALSE(model->dataParticle->IsEmitting());
    EXPECT_EQ(model->archive->SharedMaterial()->GetFloat("_EmissionIntensity"), 0.0f);
    frames(50);
    EXPECT_FALSE(model->soundLoop->IsPlaying()) << "faded out over 1.5 s";

    model->Enable();
    frames(2);
    model->GetGameObject()->SetActive(false);
    EXPECT_LT(model->soundLoop->Volume(), 1.0f + 1e-6f);
    frames(50);
    EXPECT_FALSE(model->soundLoop->IsPlaying()) << "switched off, the loop fades out";

    auto* parts = room->CreateChild("NoParts")->AddComponent<NodeTacticalPointVexilArchiveModel>();
    parts->Enable();
    parts->Disable();
}

// What is tested: the archive and the console as the room sets them up. Actions: read both and
// the archive placed without an entity; inject a loaded record into the archive. Expected: both
// awake at their content level with empty containers, only among the skill owners and saved
// entities; the console with exactly the four aim points "POINT_HIT_200".."203", the archive with
// none; the archive searches from its first "_SEARCH_" point, the console from itself with no
// search point; the unset archive left its model as scenery and is in no registry; a loaded
// record takes the live component and a foreign one is refused.
TEST_F(PropsRoomObjectsTest, ArchivesAndConsolesStandAsSkillOwningSavedObjects)
{
    EXPECT_EQ(archive->GetAwakeLevel(), Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_2);
    EXPECT_EQ(console->GetAwakeLevel(), Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_1);
    for (INodeSkillable* owner : std::vector<INodeSkillable*>{archive, console}) {
        EXPECT_TRUE(Search::Search::INodeSkillables.Contains(owner));
        EXPECT_TRUE(Search::Search::INodeSaveables.Contains(dynamic_cast<INodeSaveable*>(owner)));
        EXPECT_FALSE(Search::Search::INodeBuffables.Contains(dynamic_cast<INodeBuffable*>(owner)));
        EXPECT_FALSE(Search::Search::INodeAwakables.Contains(dynamic_cast<INodeAwakable*>(owner)));
        EXPECT_TRUE(owner->GetSkills().GetAllSkills().empty());
        EXPECT_TRUE(owner->GetEquipments().Gets().empty());
        EXPECT_TRUE(owner->CanDoAction());
        EXPECT_FALSE(owner->CanUseTacticalPoint());
    }
    EXPECT_FALSE(archive->IsAwake());
    archive->SetAwake(true);
    EXPECT_TRUE(archive->IsAwake());
    EXPECT_EQ(archive->GetTaskActivate(), nullptr);

    const auto aimPoints = [](INode* node) {
        std::vector<std::string> names;
        GameObject* object = node->Get()->GetGameObject();
        for (std::size_t i = 0; i < object->ChildCount(); ++i) {
            if (object->GetChild(i)->Name().rfind("POINT_HIT_", 0) == 0) names.push_back(object->GetChild(i)->Name());
        }
        return names;
    };
    EXPECT_EQ(aimPoints(console), (std::vector<std::string>{"POINT_HIT_200", "POINT_HIT_201", "POINT_HIT_202", "POINT_HIT_203"}));
    EXPECT_TRUE(aimPoints(archive).empty());
    EXPECT_EQ(archive->GetDefaultSearchPoint(), archive->GetGameObject()->FindChild("POINT_SEARCH_Eye"));
    EXPECT_EQ(archive->GetSearchPoints().size(), 2u);
    EXPECT_EQ(console->GetDefaultSearchPoint(), console->GetGameObject());
    EXPECT_TRUE(console->GetSearchPoints().empty());

    app->Tick();  // the unset archive's node object goes at the end of the frame
    GameObject* unsetPlacement = room->FindChild("ArchiveUnset");
    ASSERT_NE(unsetPlacement, nullptr);
    int skillOwners = 0;
    for (auto* entry : Search::Search::INodeSkillables.GetAll()) skillOwners += entry ? 1 : 0;
    EXPECT_EQ(skillOwners, 2) << "only the set-up archive and console";
    EXPECT_EQ(unsetPlacement->FindChild("Body"), nullptr) << "the node's object went";
    EXPECT_NE(unsetPlacement->FindChild("Model"), nullptr) << "its model stays as scenery";

    const auto live = archive->GetNodeVexilArchiveData();
    auto loaded = std::make_shared<NodeVexilArchiveData>();
    loaded->isAwake = true;
    archive->Inject(0, std::make_shared<NodeVexilComputerData>());
    EXPECT_EQ(archive->GetNodeVexilArchiveData(), live) << "a record of another kind is refused";
    archive->Inject(0, loaded);
    ASSERT_EQ(archive->GetNodeVexilArchiveData(), loaded);
    EXPECT_EQ(loaded->node, archive) << "the loaded record belongs to the live archive";
    EXPECT_TRUE(archive->IsAwake());
}

// What is tested: a placed archive or console whose entity lacks its definition or its awake
// level. Actions: load a room holding both. Expected: one error per object naming the file and the
// field; neither is set up or registered, each model stays as scenery.
TEST_F(PropsRoomObjectsTest, AnArchiveOrConsoleWithoutDefinitionOrAwakeLevelStaysSceneryWithAnError)
{
    log.entries.clear();
    Brasswick::Engine::Scene* scene = app->Scenes().LoadScene("TestArchiveRoomUnset", Brasswick::Engine::LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TestArchiveRoomUnset", "awakeLevel"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TestArchiveRoomUnset", "refData"}), 1);
    GameObject* other = nullptr;
    for (GameObject* root : scene->GetRootGameObjects()) {
        if (root->Name() == "Room") other = root;
    }
    ASSERT_NE(other, nullptr);
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*other);
    app->Tick();
    for (const char* name : {"ConsoleNoLevel", "ArchiveNoData"}) {
        SCOPED_TRACE(name);
        GameObject* placement = other->FindChild(name);
        ASSERT_NE(placement, nullptr);
        EXPECT_EQ(placement->FindChild("Body"), nullptr);
        EXPECT_NE(placement->FindChild("Model"), nullptr);
    }
}

} // namespace
