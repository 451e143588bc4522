#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "actions/ActionNodeVexilPropsDisintegrate.h"
#include "actions/ActionNodeVexilPropsKilled.h"
#include "entities/Node.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/NodeVexilPropsModel.h"
#include "entities/VexilProps.h"
#include "entities/VexilPropsDataMb.h"
#include "entities/EntityContent.h"
#include "entities/EntityLife.h"
#include "entities/VexilPropsDataBase.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
namespace Search = Cindral::Config;

// The props room over the shipped content: "Crate" is placed with the default prop entity,
// "Debris" stands without one.
class VexilPropsTest : public ::testing::Test {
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
        GameObject* debrisBody = room->FindChild("Debris/Body");
        ASSERT_NE(debrisBody, nullptr);
        debrisBroken = debrisBody->FindChild("MeshBroken");
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        auto* placement = room->FindChild("Crate")->GetComponent<VexilPropsDataMb>();
        ASSERT_NE(placement, nullptr);
        crate = placement->GetNode();
        ASSERT_NE(crate, nullptr);
    }
    void TearDown() override
    {
        Cindral::Dungeon::Exploration::DungeonManager::mission.reset();
        Search::Search::Clear();
        app.reset();
        content.reset();
    }

    static bool InAllFour(NodeVexilProps* prop)
    {
        return Search::Search::INodeDestroyables.Contains(prop) && Search::Search::INodeSaveables.Contains(prop) &&
               Search::Search::INodeLumivellables.Contains(prop) && Search::Search::NodeVexilProps.Contains(prop);
    }
    // How many props each of the four containers holds (the objects themselves may be gone).
    static std::vector<int> Held()
    {
        const auto count = [](const auto& view) {
            int n = 0;
            for (auto* entry : view) n += entry ? 1 : 0;
            return n;
        };
        // The room's other saved objects (pylons, archive, console) are not props.
        int saved = 0;
        for (auto* entry : Search::Search::INodeSaveables.GetAll()) saved += dynamic_cast<NodeVexilProps*>(entry) ? 1 : 0;
        return {count(Search::Search::INodeDestroyables.GetAll()), saved,
                count(Search::Search::INodeLumivellables.GetAll()), count(Search::Search::NodeVexilProps.GetAll())};
    }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::unique_ptr<GameContent> content;
    GameObject* room = nullptr;
    NodeVexilProps* crate = nullptr;
    GameObject* debrisBroken = nullptr;
};

// Set up from its entity the crate shows its intact mesh, joins the four containers, carries its
// definition's life bound to itself and four hit points around its centre; the loose prop leaves
// its wreck under the room as scenery and takes no part.
TEST_F(VexilPropsTest, ASetUpPropJoinsTheBattleAndALooseOneStaysAsScenery)
{
    ASSERT_NE(crate->meshNormal.Get(), nullptr);
    ASSERT_NE(crate->meshBroken.Get(), nullptr);
    EXPECT_TRUE(crate->meshNormal->ActiveSelf());
    EXPECT_FALSE(crate->meshBroken->ActiveSelf());
    EXPECT_TRUE(InAllFour(crate));
    auto record = crate->GetNodeVexilPropsData();
    EXPECT_TRUE(record->isSetuped);
    EXPECT_EQ(record->node, crate);
    EXPECT_EQ(record->name, "Units/VexilProps");
    EXPECT_EQ(record->life.hpMax, 6);
    EXPECT_EQ(record->life.GetAttributable(), crate);
    EXPECT_NE(crate->GetModel(), nullptr);
    EXPECT_NE(crate->GetOrbdronePoints(), nullptr);

    std::vector<std::string> names;
    for (GameObject* point : crate->GetHitPoints()) names.push_back(point->Name());
    ASSERT_EQ(names, (std::vector<std::string>{"POINT_HIT_200", "POINT_HIT_201", "POINT_HIT_202", "POINT_HIT_203"}));
    EXPECT_EQ(crate->GetDefaultHitPoint(), crate->GetHitPoints().front());
    const glm::vec3 first = crate->GetHitPoints()[0]->GetTransform().LocalPosition();
    const glm::vec3 third = crate->GetHitPoints()[2]->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(first.y, 1.1f);
    EXPECT_FLOAT_EQ(third.x - first.x, 2 * (2 / 2.0f - 0.2f)) << "±(size/2 − 0.2) for a 2 × 2 prop";
    EXPECT_FLOAT_EQ(third.z - first.z, 2 * (2 / 2.0f - 0.2f));

    ASSERT_NE(debrisBroken, nullptr);
    EXPECT_EQ(debrisBroken->Parent(), room->FindChild("Debris")) << "the wreck stays under the object's parent";
    EXPECT_TRUE(debrisBroken->ActiveSelf());
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1, 1})) << "the loose prop is in none";

    GameObject::DestroyImmediate(crate->GetGameObject());
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0, 0})) << "despawn leaves the four containers";
}

// The destroyable, overlay and drone answers.
TEST_F(VexilPropsTest, ItAnswersAsAnUndyingBloodlessDestroyableAlwaysOnTheOverlay)
{
    EXPECT_TRUE(crate->IsDestroyable());
    crate->GetNodeVexilPropsData()->isDisable = true;
    EXPECT_FALSE(crate->IsDestroyable()) << "not while out of play";
    crate->GetNodeVexilPropsData()->isDisable = false;

    EXPECT_FALSE(crate->IsReviveable());
    EXPECT_FALSE(crate->IsMetalic());
    EXPECT_FALSE(crate->HasBlood());
    EXPECT_FALSE(crate->CanDespawn());
    crate->SetReviveCountdown(3);
    EXPECT_EQ(crate->GetReviveCountdown(), 0);
    EXPECT_EQ(crate->GetLife(), &crate->GetNodeVexilPropsData()->life);
    EXPECT_EQ(crate->GetTaskDisintegrated(), nullptr);

    auto kill = crate->GetActionKill();
    EXPECT_EQ(typeid(*kill), typeid(Cindral::Dungeon::Actions::ActionNodeVexilPropsKilled));
    EXPECT_NE(kill, crate->GetActionKill()) << "a new action per call";
    auto disintegrate = crate->GetActionDisintegrate();
    EXPECT_EQ(typeid(*disintegrate), typeid(Cindral::Dungeon::Actions::ActionNodeVexilPropsDisintegrate));
    EXPECT_NE(disintegrate, crate->GetActionDisintegrate());

    crate->SetInMainLumivellRange(false);
    crate->SetInWeakLumivellRange(false);
    crate->SetHasBeenInMainLumivell(false);
    crate->SetHasBeenInWeakLumivell(false);
    EXPECT_TRUE(crate->GetInMainLumivellRange() && crate->GetInWeakLumivellRange() && crate->GetHasBeenInMainLumivell() &&
                crate->GetHasBeenInWeakLumivell() && crate->IsActive());

    NodeOrbdronePoints* points = crate->GetOrbdronePoints();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(crate->GetContainer(), points->GetGameObject());
    EXPECT_EQ(crate->GetOffset(0), points->GetOffset(0));
    EXPECT_EQ(crate->GetOffset(99), glm::vec3(0.0f)) << "out of range";
    EXPECT_EQ(crate->GetLookAtTarget(99), points->GetGameObject());
}

// A listed object without an interactive part leaves an empty entry in the trigger list.
TEST_F(VexilPropsTest, AListedObjectWithoutAnInteractivePartLeavesAnEmptyEntry)
{
    auto entity = std::make_shared<VexilProps>();
    entity->RefData(content->Named<VexilPropsDataBase>("VexilProps_Default"));
    GameObject* plain = room->CreateChild("Plain");
    entity->nodeInteractivesToTrigger = {plain};
    NodeVexilPropsData record;
    record.Setup(entity.get());
    ASSERT_EQ(record.nodeInteractivesToTrigger.size(), 1u);
    EXPECT_EQ(record.nodeInteractivesToTrigger[0], nullptr);
    EXPECT_TRUE(record.isSetuped);
}

// What: a decoration definition without life is a load error naming its file and the field.
// Actions: load the props fixtures (one without "life", one with 0 health) with the game's types.
// End state: one error per file, each naming it and "life"; neither definition is loaded.
TEST(VexilPropsContentTest, ADefinitionWithoutLifeIsALoadErrorNamingItsFileAndField)
{
    LogCapture log;
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry(types);
    ASSERT_TRUE(GameContent::RegisterAssets(registry));
    const auto result = registry.Load(SceneTests::ContentDir() / "testing" / "props");
    for (const char* file : {"VexilProps_NoLife.json", "VexilProps_NoHealth.json"}) {
        const auto named = std::count_if(result.errors.begin(), result.errors.end(), [&](const std::string& error) {
            return error.find(file) != std::string::npos && error.find("life") != std::string::npos;
        });
        EXPECT_EQ(named, 1) << file << ": " << ::testing::PrintToString(result.errors);
    }
    EXPECT_EQ(registry.FindByName<VexilPropsDataBase>("VexilProps_NoLife"), nullptr);
    EXPECT_EQ(registry.FindByName<VexilPropsDataBase>("VexilProps_NoHealth"), nullptr);
    EntityContent::Unregister(registry);
}

// What: a room's decoration whose entity names a definition that did not load stays scenery.
// Actions: load the props fixtures beside the shipped content, then the room whose "Ghost" names
// the lifeless definition, and initialise it. End state: the room's load names its file and the
// field; no random definition is drawn, the wreck stays under the placement, the decoration's
// object is gone and none of the four containers holds it.
TEST_F(VexilPropsTest, ARoomDecorationNamingAMissingDefinitionStaysScenery)
{
    content->registry.Load(SceneTests::ContentDir() / "testing" / "props");
    log.entries.clear();
    Brasswick::Engine::Scene* scene =
        app->Scenes().LoadScene("TestPropsRoomUnset", Brasswick::Engine::LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TestPropsRoomUnset", "refData"}), 1);
    GameObject* ghostRoom = nullptr;
    for (GameObject* root : scene->GetRootGameObjects()) {
        if (root->Name() == "Room") ghostRoom = root;
    }
    ASSERT_NE(ghostRoom, nullptr);
    GameObject* ghost = ghostRoom->FindChild("Ghost");
    ASSERT_NE(ghost, nullptr);
    auto* placement = ghost->GetComponent<VexilPropsDataMb>();
    ASSERT_NE(placement, nullptr);
    NodeVexilProps* node = placement->GetNode();
    ASSERT_NE(node, nullptr);
    GameObject* wreck = node->meshBroken.Get();
    ASSERT_NE(wreck, nullptr);

    ASSERT_NO_THROW(Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*ghostRoom));
    app->Tick();

    EXPECT_EQ(placement->entity->RefData(), nullptr) << "no random definition stands in";
    EXPECT_EQ(wreck->Parent(), ghost) << "the wreck stays under the object's parent";
    EXPECT_TRUE(wreck->ActiveSelf());
    EXPECT_EQ(ghost->FindChild("Body"), nullptr);
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1, 1})) << "only the crate of the props room";
}

// An entity without a data asset, or whose data asset gives no health, leaves the record unset
// with an error, instead of failing the room's set-up.
TEST_F(VexilPropsTest, ARecordStaysUnsetForAnEntityWithoutDataAssetOrLife)
{
    auto lifeless = std::make_shared<VexilPropsDataBase>(*content->Named<VexilPropsDataBase>("VexilProps_Default"));
    lifeless->life = EntityLife(0, 0, 2);
    const struct {
        const char* name;
        std::shared_ptr<VexilPropsDataBase> definition;
        const char* logged;
    } cases[] = {
        {"no data asset", nullptr, "no data asset"},
        {"no health", lifeless, "life"},
    };
    for (const auto& c : cases) {
        log.entries.clear();
        auto entity = std::make_shared<VexilProps>();
        if (c.definition) entity->RefData(c.definition);
        NodeVexilPropsData record;
        ASSERT_NO_THROW(record.Setup(entity.get())) << c.name;
        EXPECT_FALSE(record.isSetuped) << c.name;
        EXPECT_EQ(record.entity, nullptr) << c.name;
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {c.logged, "scenery"}), 1) << c.name;
    }
}

// A restore: its own record, then the Node's; the saved state comes back, the links stay live, and
// the life is bound to the prop again. Other indices and records of another kind change nothing.
TEST_F(VexilPropsTest, ARestoreBringsTheSavedStateBackAndKeepsTheLiveLinks)
{
    const auto records = crate->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], crate->Data());
    EXPECT_EQ(records[1], crate->Get()->Data());

    auto live = crate->GetNodeVexilPropsData();
    auto saved = std::make_shared<NodeVexilPropsData>();
    saved->life.hpMax = 6;
    saved->life.hp = 0;
    saved->isScanned = true;
    saved->isSetuped = true;
    saved->isDisable = true;
    saved->name = "stale";
    crate->Inject(2, saved);
    EXPECT_EQ(crate->GetNodeVexilPropsData(), live) << "other indices change nothing";

    crate->Inject(0, std::make_shared<NodeGeneratorData>());
    EXPECT_EQ(crate->GetNodeVexilPropsData(), live) << "a record of another kind is refused";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Prop 'Body'", "NodeGeneratorData"}), 1) << "the error names the prop";

    crate->Inject(0, saved);
    ASSERT_EQ(crate->GetNodeVexilPropsData(), saved);
    EXPECT_EQ(saved->life.hp, 0);
    EXPECT_TRUE(saved->isScanned);
    EXPECT_TRUE(saved->isDisable);
    EXPECT_EQ(saved->name, live->name) << "taken from the live record";
    EXPECT_EQ(saved->node, crate);
    EXPECT_EQ(saved->nodeInteractivesToTrigger, live->nodeInteractivesToTrigger);
    EXPECT_EQ(saved->life.GetAttributable(), crate) << "the life is bound again";
    EXPECT_NE(crate->GetLoadTask(), nullptr);
}

// The model's switches, each with its parts missing too.
TEST_F(VexilPropsTest, TheModelSwitchingOffDarkensTheLightAndTakesTheParticlesDownWithoutFailingOnMissingParts)
{
    GameObject* object = room->CreateChild("BareModel");
    auto* model = object->AddComponent<NodeVexilPropsModel>();
    model->Disable();
    model->Scan();
    model->Destroy();

    GameObject* lamp = object->CreateChild("Lamp");
    auto* light = lamp->AddComponent<Brasswick::Engine::Light>();
    light->intensity = 3.0f;
    model->light = light;
    model->Disable();
    EXPECT_FLOAT_EQ(light->intensity, 0.0f);
}

} // namespace
