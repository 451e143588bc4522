/*
 * Exercises entity nodes against a real scene, a scanned walking grid and a static search
 * registry, then pins the name tables and numeric enum values that nodes and entities rely on. The
 * node cases share a fixture that builds engine configuration, content and a clean registry before
 * a test, and undoes them in reverse afterwards. A case typically creates a node, gives it a
 * position or a cell, and checks what it reports back through its data record. Grid cases lay a
 * floor first, because the graph scan needs a collider to find. The last two cases need no scene
 * and work on plain conversions.
 */
#include "EntityTestSupport.h"

#include "entities/EntityDataBase.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/NodeData.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/Search.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Serializer.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Config::Search;
using Cindral::Dungeon::Grids::Grid;
using Cindral::Dungeon::Grids::GridManager;
using Cindral::Dungeon::Grids::GridNode;
using Cindral::Dungeon::Grids::GridRoom;
using Brasswick::Rendering::NodeRenderer3D;
using Brasswick::Rendering::NodeRenderer3DModel;

// Fixture for everything that needs a scene. The configuration, the registry and the battle's grid
// manager are static, so whatever a test leaves in them would leak into the next one unless it is
// cleared here.
class NodeTest : public ContentFixture {
protected:
    void SetUp() override
    {
        // Engine configuration comes up before the base fixture and is reset only after the base
        // fixture has torn down, so content is never handled without it.
        Brasswick::Rendering::EngineConfig::Initialize();
        ContentFixture::SetUp();
        // Cleared after the content is set up, so a test starts with an empty registry even if the
        // set-up registered something.
        Search::Clear();
    }
    void TearDown() override
    {
        // A test may point this static at a manager living on its own stack. That manager is gone
        // once the test body ends, so the pointer is dropped before the scene is torn down.
        Cindral::Dungeon::Battle::BattleManager::gridManager = nullptr;
        ContentFixture::TearDown();
        Search::Clear();
        Brasswick::Rendering::EngineConfig::Reset();
    }

    // A walking grid of width x depth cells laid the way the battle lays it: a floor on
    // "Ground" from (0, 0, 0), the graph centred on it and scanned, so cell (x, z) sits at
    // (x + 0.5, 0, z + 0.5).
    std::unique_ptr<GridRoom> Floor(int width, int depth)
    {
        // One pathfinder serves the whole test: the first call creates it and a later call reuses
        // it, scanning again with the new floor in place.
        if (!pathfinder) pathfinder = scene->CreateGameObject("Battle")->AddComponent<Brasswick::Engine::Pathfinder>();
        Brasswick::Engine::GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(Brasswick::Engine::Physics::NameToLayer("Ground"));
        // The plane is placed by its centre, so half the size puts its corner at the origin: a 6
        // by 9 floor sits at (3, 0, 4.5) and covers x 0 to 6 and z 0 to 9.
        floor->GetTransform().SetPosition({width * 0.5f, 0.0f, depth * 0.5f});
        floor->AddComponent<Brasswick::Engine::PlaneCollider>()->SetSize(
            {static_cast<float>(width), static_cast<float>(depth)});
        auto graph = GridManager::Create1x1Grid(width, depth, {width * 0.5f, -0.5f, depth * 0.5f});
        EXPECT_NE(graph, nullptr);
        // The scan has to follow the floor and the graph, and precede the room, which is built
        // from the scanned graph.
        pathfinder->Scan();
        auto grid = std::make_unique<GridRoom>(width, depth, graph, nullptr, false);
        EXPECT_EQ(grid->GetNodes().size(), static_cast<std::size_t>(width * depth));
        return grid;
    }

    // The size is set before Initialize, which leaves the node with a data record naming it as
    // owner. Tests that want a node without a record remove it afterwards.
    Node* MakeNode(int size = 1)
    {
        Node* node = scene->CreateGameObject("Crate")->AddComponent<Node>();
        node->size = size;
        node->Initialize();
        return node;
    }

    // Not owned: the component belongs to its scene object. Null until Floor is first called.
    Brasswick::Engine::Pathfinder* pathfinder = nullptr;
};

// Covers three rules of the record: which types a node accepts, what Inject copies from an older
// record, and which fields reach the serialized form.
TEST_F(NodeTest, DataKeepsOnlyNodeRecordsAndInjectTakesOverTheRunTimeLinks)
{
    Node* node = MakeNode();
    struct OtherRecord : NodeData {};
    auto subclass = std::make_shared<OtherRecord>();
    node->Data(subclass);
    EXPECT_EQ(node->Data(), subclass) << "a NodeData subclass is a node record";

    struct Foreign : Cindral::Saves::ISavedInjectable {
        void Inject(ISavedInjectable*, ISavedInjectable*) override {}
        void Serialize(Brasswick::Engine::Archive&) override {}
    };
    // A record of a foreign type is not merely ignored: the subclass record set above is dropped
    // too, and the node ends up with none.
    node->Data(std::make_shared<Foreign>());
    EXPECT_EQ(node->Data(), nullptr);

    const std::unique_ptr<GridRoom> grid = Floor(10, 10);
    NodeData old;
    old.Initialize(node);
    old.SetGridNode(grid->GetNode(2, 3));
    old.position = {1, 1, 1};
    NodeData loaded;
    loaded.position = {4, 0, 5};
    loaded.localEulerRotation = {0, 90, 0};
    // The first argument supplies the run-time links, here the owner and the cell (2, 3). The
    // loaded position (4, 0, 5) must win over the old (1, 1, 1).
    loaded.Inject(&old, &loaded);
    EXPECT_EQ(loaded.node, node);
    EXPECT_EQ(loaded.GetGridNode(), grid->GetNode(2, 3));
    EXPECT_EQ(loaded.position, glm::vec3(4, 0, 5));
    EXPECT_EQ(loaded.localEulerRotation, glm::vec3(0, 90, 0));

    Foreign foreign;
    NodeData untouched;
    untouched.Inject(&foreign, &untouched);
    EXPECT_EQ(untouched.node, nullptr) << "a record of another kind changes nothing";

    // Only position and rotation are written.
    Brasswick::Engine::Serializer serializer(types);
    Brasswick::Engine::SerializedData out;
    ASSERT_TRUE(serializer.Serialize(loaded, out).ok);
    // The search is case sensitive, so "node" does not match inside "rootGridNode"; each link
    // needs its own check.
    EXPECT_EQ(out.json.find("node"), std::string::npos) << out.json;
    EXPECT_EQ(out.json.find("rootGridNode"), std::string::npos) << out.json;
    NodeData back;
    ASSERT_TRUE(serializer.Deserialize(out.json, out.references, back).ok);
    EXPECT_EQ(back.position, loaded.position);
    EXPECT_EQ(back.localEulerRotation, loaded.localEulerRotation);
}

// An event has two independent routes: listeners are called when it is raised, and its name is
// also stored until a check consumes it or a clean discards it.
TEST_F(NodeTest, NamedEventsAreKeptUntilConsumedAndReachEveryListener)
{
    Node* node = MakeNode();
    std::vector<std::string> first, second;
    node->AddOnEventTriggered([&](const std::string& name) { first.push_back(name); });
    // The returned id is the handle for removing this one listener later.
    const int id = node->AddOnEventTriggered([&](const std::string& name) { second.push_back(name); });

    node->TriggerEvent("Attack_Hit");
    node->TriggerEvent("Death_End");
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit")) << "raised before anyone waited";
    EXPECT_FALSE(node->CheckTriggerEvent("Attack_Hit")) << "consumed";
    EXPECT_FALSE(node->CheckTriggerEvent("Spawn_Mite")) << "never raised";
    EXPECT_EQ(first, (std::vector<std::string>{"Attack_Hit", "Death_End"}));
    EXPECT_EQ(second, first);

    node->RemoveOnEventTriggered(id);
    // Cleaning discards the stored names, not the listeners: the event raised next still reaches
    // the first one, giving it three, while the removed second stays at two.
    node->CleanTriggerEvents();
    EXPECT_FALSE(node->CheckTriggerEvent("Death_End")) << "cleaned";
    node->TriggerEvent("VFX_Orb");
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(second.size(), 2u);
}

// Compares the cells a node covers for ordinary, gridless, absent and overhanging root cells.
TEST_F(NodeTest, FootprintFollowsSizeRootAndGrid)
{
    const std::unique_ptr<GridRoom> floor = Floor(6, 9);
    const Grid& grid = *floor;
    // A cell whose grid is null, so there are no neighbours to look up from it. A size of 1 still
    // yields the cell itself, while a size of 2 yields nothing.
    GridNode offGrid(nullptr, 4, 0, 7, {4, 0, 7});
    struct Case {
        const char* name;
        int size;
        GridNode* base;
        std::vector<GridNode*> expected;
    };
    // Order matters in the expected lists: x is the outer step and z the inner, so root (4, 7)
    // gives (4, 7), (4, 8), (5, 7), (5, 8). On this 6 by 9 grid (5, 8) is the last cell; its three
    // neighbours fall outside but keep their slots as null, so the list still has four entries and
    // callers must check each one.
    const std::vector<Case> cases{
        {"2 by 2 at (4, 7)", 2, grid.GetNode(4, 7),
         {grid.GetNode(4, 7), grid.GetNode(4, 8), grid.GetNode(5, 7), grid.GetNode(5, 8)}},
        {"1 cell off every grid", 1, &offGrid, {&offGrid}},
        {"2 by 2 on no grid", 2, &offGrid, {}},
        {"no base", 2, nullptr, {}},
        {"past the grid's edge", 2, grid.GetNode(5, 8), {grid.GetNode(5, 8), nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        Node* node = MakeNode(c.size);
        // The same answer is expected whether the root is passed in or taken from the cell stored
        // on the node.
        EXPECT_EQ(node->GetGridNodes(c.base), c.expected) << c.name;
        node->SetGridNode(c.base);
        EXPECT_EQ(node->GetGridNodes(), c.expected) << c.name;
    }

    // The size comes from the owning node, so without an owner the footprint is empty even on a
    // valid cell.
    NodeData orphan;  // no owner
    EXPECT_TRUE(orphan.GetGridNodes(grid.GetNode(1, 1)).empty());
}

// The position is the root cell's, so the centre moves by half a cell for each extra cell of size,
// in x and z only: size 2 at (3, 1, 2) has its centre at (3.5, 1, 2.5).
TEST_F(NodeTest, CentreAndPoints)
{
    for (const auto& [size, offset] : {std::pair{1, glm::vec3(0, 0, 0)}, std::pair{2, glm::vec3(0.5f, 0, 0.5f)}}) {
        Node* node = MakeNode(size);
        node->SetPosition({3, 1, 2});
        EXPECT_EQ(node->GetCenterOffset(), offset);
        EXPECT_EQ(node->GetCenterPosition(), glm::vec3(3, 1, 2) + offset);
        // The object has no child of that name, so the lookup falls back to the node's own object
        // instead of null.
        EXPECT_EQ(node->GetPoint("POINT_HIT_200"), node->GetGameObject());
        EXPECT_EQ(node->GetPoint(""), node->GetGameObject());
        EXPECT_EQ(node->Get(), node);
    }
}

// Grid queries answer with empty or null when the record is gone, whereas reading or writing a
// position throws, since there is nowhere to keep one.
TEST_F(NodeTest, ANodeWithoutARecordHasNoPlaceAndSaysSo)
{
    Node* node = MakeNode();
    const std::unique_ptr<GridRoom> grid = Floor(4, 4);
    node->Data(nullptr);
    EXPECT_TRUE(node->GetGridNodes(grid->GetNode(1, 1)).empty());
    EXPECT_EQ(node->GetGridNode(), nullptr);
    EXPECT_THROW(node->GetPosition(), std::logic_error);
    EXPECT_THROW(node->SetPosition({1, 0, 1}), std::logic_error);
    EXPECT_THROW(node->GetCenterPosition(), std::logic_error);
    node->Deactivate();  // nothing to clear, no crash
}

// Follows one node through lookup, preparation, event forwarding, initialization and destruction,
// including parts that disappear before it does.
TEST_F(NodeTest, LifeFromPreparationToDestruction)
{
    auto* object = scene->CreateGameObject("Warrior");
    object->GetTransform().SetPosition({3.2f, 0, 4.7f});
    auto* renderer = object->AddComponent<NodeRenderer3D>();
    auto* id = object->AddComponent<Cindral::Saves::UniqueId>();
    auto* model = object->CreateChild("Model")->AddComponent<NodeRenderer3DModel>();
    auto* hidden = object->CreateChild("Spare");
    // Deactivated before its renderer is added, so the node must search inactive children as well
    // to hear this one.
    hidden->SetActive(false);
    auto* spare = hidden->AddComponent<NodeRenderer3DModel>();
    auto* node = object->AddComponent<Node>();

    EXPECT_EQ(node->GetNodeRenderer(), renderer);
    EXPECT_EQ(node->UniqueId(), id);
    EXPECT_EQ(node->GetPivot(), nullptr) << "no pivot before preparation";

    // Preparation sets the pivot, takes the position from the transform, enters the node in both
    // registries and subscribes to the model parts.
    node->Prepare();
    EXPECT_EQ(node->GetPivot(), object);
    EXPECT_EQ(node->GetPosition(), glm::vec3(3.2f, 0, 4.7f));
    EXPECT_TRUE(Search::Nodes.Contains(node));
    EXPECT_TRUE(Search::IRoomItems.Contains(node));
    std::vector<std::string> heard;
    node->AddOnEventTriggered([&](const std::string& name) { heard.push_back(name); });
    model->RaiseAnimatorEvent("Attack_Hit");
    spare->RaiseAnimatorEvent("Death_End");
    EXPECT_EQ(heard, (std::vector<std::string>{"Attack_Hit", "Death_End"})) << "every model part, inactive too";
    node->RefreshNodeRenderer();
    EXPECT_EQ(model->OnAnimatorEventCount(), 1u) << "listening again does not listen twice";

    node->Initialize();
    EXPECT_EQ(node->GetNodeData()->node, node);

    // The identity component can go before the node; the node must not hand out a freed one.
    Brasswick::Engine::GameObject::DestroyImmediate(id);
    EXPECT_EQ(node->UniqueId(), nullptr);
    // An identity given after the node first asked (a restored entity's) is found.
    auto* later = object->AddComponent<Cindral::Saves::UniqueId>();
    EXPECT_EQ(node->UniqueId(), later);

    // Child 0 is "Model", so one subscribed renderer is already gone when the node is destroyed.
    // The node must cope with that and still unsubscribe from the spare one.
    Brasswick::Engine::GameObject::DestroyImmediate(object->GetComponent<Node>()->GetGameObject()->GetChild(0));
    Brasswick::Engine::GameObject::DestroyImmediate(node);
    // The node no longer exists here; its address serves only as a lookup key and must not be
    // dereferenced.
    EXPECT_FALSE(Search::Nodes.Contains(node));
    EXPECT_FALSE(Search::IRoomItems.Contains(node));
    EXPECT_EQ(spare->OnAnimatorEventCount(), 0u);
}

// Activation looks up the cell from the position, and deactivation releases the cell without
// touching the position, so activating again finds the same cell.
TEST_F(NodeTest, ActivateBindsTheNearestCellAndDeactivateKeepsThePosition)
{
    GridManager manager;
    manager.SetGrid(GridManager::GRID::Grid_1x1, Floor(8, 8));
    Node* node = MakeNode();
    node->SetPosition({2.4f, 0, 5.6f});

    // With no grid manager set, activation leaves the node without a cell instead of failing.
    node->Activate();  // no battle yet
    EXPECT_EQ(node->GetGridNode(), nullptr);

    Cindral::Dungeon::Battle::BattleManager::gridManager = &manager;
    node->BeforeActivate();
    node->Activate();
    // Cell centres lie half a cell in from the graph's corner: (2.4, 5.6) is 1.9 and 5.1 cells
    // from cell (0, 0)'s centre, so (2, 5).
    GridNode* cell = manager.GetGrid(GridManager::GRID::Grid_1x1)->GetNode(2, 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(node->GetGridNode(), cell);
    node->Deactivate();
    EXPECT_EQ(node->GetGridNode(), nullptr);
    EXPECT_EQ(node->GetPosition(), glm::vec3(2.4f, 0, 5.6f));
    node->Activate();
    EXPECT_EQ(node->GetGridNode(), cell);

    // Each axis is held to the 8 by 8 grid separately: x 40 ends at 7 and z -3 at 0.
    node->SetPosition({40, 0, -3});
    node->Activate();
    EXPECT_EQ(node->GetGridNode(), manager.GetGrid(GridManager::GRID::Grid_1x1)->GetNode(7, 0)) << "nearest from outside";
}

TEST_F(NodeTest, TemplatesSetTheSizeAndRefuseOneBelowOne)
{
    std::string error;
    auto* crate = app->Scenes().Instantiate("Entities/BigCrate", nullptr, &error);
    ASSERT_NE(crate, nullptr) << error;
    EXPECT_EQ(crate->GetComponent<Node>()->GetSize(), 2);

    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the template is read.
    std::ofstream(folder.Path() / "templates" / "Flat.json")
        << R"({"name": "Flat", "components": [{"type": "Node", "fields": {"size": 0}}]})";
    // A separate manager reads templates from the temporary folder but shares the application's
    // component types, so "Node" resolves as usual.
    Brasswick::Engine::SceneManager scenes(folder.Path(), app->Components());
    scenes.CreateScene("Other");
    EXPECT_EQ(scenes.Instantiate("Flat", nullptr, &error), nullptr);
    // A refusal returns null and explains itself in the error text, which must name both the field
    // and its lower limit.
    EXPECT_NE(error.find("size"), std::string::npos) << error;
    EXPECT_NE(error.find("at least 1"), std::string::npos) << error;
}

// What is tested: a cognition pylon placed in a room reads how much it holds at most.
// Actions: per row, a template of a pylon with the row's field, instantiated.
// Expected: the value read (0 without the field); a negative one refuses the template, naming
// the field.
TEST_F(NodeTest, APlacedPylonReadsItsCapacityAndRefusesANegativeOne)
{
    // For a refused row the expected value is not compared, because there is no object to read it
    // from.
    struct Row {
        const char* fields;
        int expected;
        bool refused;
    };
    const Row rows[] = {{R"({"tacticalPointMax": 3})", 3, false}, {"{}", 0, false}, {R"({"tacticalPointMax": -1})", 0, true}};
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "templates");
    Brasswick::Engine::SceneManager scenes(folder.Path(), app->Components());
    scenes.CreateScene("Other");
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fields);
        // Each row gets its own template name, so no row can pick up a template written for an
        // earlier one.
        const std::string name = "Pylon" + std::to_string(index++);
        std::ofstream(folder.Path() / "templates" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "components": [{"type": "Node", "fields": {"size": 1}}, )"
            << R"({"type": "NodeTacticalPointVexilArchive", "fields": )" << row.fields << "}]}";
        std::string error;
        auto* pylon = scenes.Instantiate(name, nullptr, &error);
        if (row.refused) {
            EXPECT_EQ(pylon, nullptr);
            EXPECT_NE(error.find("tacticalPointMax"), std::string::npos) << error;
            EXPECT_NE(error.find("must not be negative"), std::string::npos) << error;
            continue;
        }
        ASSERT_NE(pylon, nullptr) << error;
        auto* archive = pylon->GetComponent<NodeTacticalPointVexilArchive>();
        ASSERT_NE(archive, nullptr);
        EXPECT_EQ(archive->GetTacticalPointMax(), row.expected);
    }
}

// The position in each list is the enum's numeric value, so the order is part of the check. The
// two enums share some names with different values: "Death_End" is 6 as a trigger and 3 as an
// event.
TEST(NodeConfigTest, NamesConvertBothWaysExactly)
{
    const std::vector<std::string> triggers{
        "None", "Idle", "Walk", "Walk_Target", "Walk_End", "Death", "Death_End", "Reanimate", "Dodge", "Dodge_End",
        "Pushback", "Pushback_Death", "Pushback_End", "Attack_Melee", "Attack_Melee_Charge", "Attack_Range",
        "Attack_Range_End", "Attack_Left", "Attack_Left_End", "Attack_Right", "Attack_Right_End", "Open", "Close",
        "Hurt_Range", "Hurt_Range_Death", "Hurt_Melee", "Hurt_Melee_Death", "Hurt_End", "Awake", "Awake_End", "Repair",
        "Repaired", "Command", "Hacking", "Interract", "Praying", "Selection", "Selection_End", "Throne", "Throne_End",
        "Jetpack", "Jetpack_End", "DeflectionShield", "BlinkShift", "BlinkShift_End", "Overwatch", "Climb", "Climb_End",
        "Special_Ability", "Laying", "Laying_End", "Attack_Tendrach", "Loading_Weapon", "Loading_Weapon_End", "Action"};
    const std::vector<std::string> events{"None", "Attack_Hit", "Attack_Hit_End", "Death_End", "VFX_Attack_Left",
                                          "VFX_Attack_Left_Loaded", "VFX_Attack_Right", "VFX_Attack_Right_Loaded",
                                          "VFX_Orb", "Repair_End", "Jetpack_Ready", "Jetpack_End", "VFX_Attack_Range",
                                          "Spawn_Mite"};
    ASSERT_EQ(triggers.size(), 55u);
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const auto value = static_cast<NodeConfig::TRIGGER>(i);
        EXPECT_EQ(NodeConfig::ToString(value), triggers[i]);
        EXPECT_EQ(NodeConfig::TriggerFromString(triggers[i]), value);
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto value = static_cast<NodeConfig::EVENT>(i);
        EXPECT_EQ(NodeConfig::ToString(value), events[i]);
        EXPECT_EQ(NodeConfig::EventFromString(events[i]), value);
    }
    // Matching is exact, with no case folding, trimming or spelling correction: the accepted name
    // is "Interract", and a trailing space is enough to be rejected. An unknown name gives an
    // empty optional, not "None".
    for (const char* wrong : {"interract", "Interact", "attack_hit", "ATTACK_HIT", "", "Attack_Hit "}) {
        EXPECT_FALSE(NodeConfig::TriggerFromString(wrong).has_value()) << wrong;
        EXPECT_FALSE(NodeConfig::EventFromString(wrong).has_value()) << wrong;
    }
    // A value without a name is written as its decimal number. The 55 triggers run from 0 to 54,
    // so 55 is the first past the end.
    EXPECT_EQ(NodeConfig::ToString(static_cast<NodeConfig::TRIGGER>(55)), "55");
    EXPECT_EQ(NodeConfig::ToString(static_cast<NodeConfig::EVENT>(-1)), "-1");
}

// Pins selected enumerators to their numbers. If an insertion shifted GENERATOR from 35 to 36, for
// instance, this would fail.
TEST(EntityTypesTest, SavedAndAuthoredValuesNeverMove)
{
    using TYPE = EntityDataBase::TYPE;
    using ARMOR_TYPE = EntityControllableDataBase::ARMOR_TYPE;
    // Both enums are cast to int so that their values can share one table.
    const std::vector<std::pair<int, int>> values{
        {static_cast<int>(TYPE::NONE), 0},
        {static_cast<int>(TYPE::FORGEWRIGHT), 1},
        {static_cast<int>(TYPE::ULMAROTH_ROBOT), 9},
        {static_cast<int>(TYPE::VEXIL_MITE), 17},
        {static_cast<int>(TYPE::VEXIL_WARRIOR), 18},
        {static_cast<int>(TYPE::VEXIL_ORRIVAX), 34},
        {static_cast<int>(TYPE::GENERATOR), 35},
        {static_cast<int>(TYPE::VEXIL_PROPS), 45},
        {static_cast<int>(TYPE::VEXIL_ORRIVAX_FIREBALL_STATIC), 48},
        {static_cast<int>(TYPE::MORVANE_INFILTRATOR), 50},
        {static_cast<int>(TYPE::KYRATHI_BOSS), 54},
        {static_cast<int>(ARMOR_TYPE::RANDOM_SINGLE), 0},
        {static_cast<int>(ARMOR_TYPE::RANDOM), 1},
        {static_cast<int>(ARMOR_TYPE::PHYSICAL), 2},
        {static_cast<int>(ARMOR_TYPE::ENERGETIC), 3},
    };
    for (const auto& [actual, expected] : values) EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace EntityTests
