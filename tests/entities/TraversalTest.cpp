#include "EntityTestSupport.h"

#include "entities/Node.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/Grid.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/core/Random.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FixedRandom.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::GridGraph;
using Brasswick::Engine::GridGraphNode;
using Brasswick::Engine::ITraversalProvider;
using Brasswick::Engine::Path;
using Brasswick::Engine::Random;
using Grids::GridManager;

// Warriors of the content set spawned and initialised as the mission does, over a battle room
// built here: a floor on the ground layer, pillars on the not-walkable layer, scanned by the
// scene's path finder with the walking grid's settings and handed to the battle's grid manager.
class TraversalTest : public ContentFixture {
protected:
    void TearDown() override
    {
        Battle::BattleManager::gridManager = nullptr;
        Random::ResetSource();
        units.clear();
        ContentFixture::TearDown();
    }

    // Rows from the top (+z, the last row) down to z = 0; '#' is a pillar.
    void Room(const std::vector<std::string>& rows)
    {
        const int depth = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        const int ground = app->Physics().Layers().NameToLayer("Ground");
        const int wall = app->Physics().Layers().NameToLayer("NotWalkable");
        GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(ground);
        floor->GetTransform().SetPosition({width * 0.5f, 0.0f, depth * 0.5f});
        floor->AddComponent<Brasswick::Engine::PlaneCollider>()->SetSize({static_cast<float>(width), static_cast<float>(depth)});
        for (int z = 0; z < depth; ++z) {
            for (int x = 0; x < width; ++x) {
                if (rows[depth - 1 - z][x] != '#') continue;
                GameObject* pillar = scene->CreateGameObject("Pillar");
                pillar->SetLayer(wall);
                pillar->GetTransform().SetPosition({x + 0.5f, 1.0f, z + 0.5f});
                pillar->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize({0.8f, 2.0f, 0.8f});
            }
        }
        pathfinder = scene->CreateGameObject("Pathfinding")->AddComponent<Brasswick::Engine::Pathfinder>();
        Brasswick::Engine::GridGraphSettings settings;
        settings.name = "1x1";
        settings.width = width;
        settings.depth = depth;
        settings.center = {width * 0.5f, -0.5f, depth * 0.5f};
        settings.cutCorners = false;
        settings.maxClimb = 0.6f;
        settings.collision.shape = Brasswick::Engine::IGraphScanSource::Shape::Ray;
        settings.collision.diameter = 0.0f;
        settings.collision.height = 100.0f;
        settings.collision.mask = (1u << wall) | (1u << app->Physics().Layers().NameToLayer("Hole"));
        settings.height.mask = (1u << ground) | (1u << app->Physics().Layers().NameToLayer("Hole"));
        graph = pathfinder->AddGridGraph(settings);
        ASSERT_NE(graph, nullptr);
        pathfinder->Scan();
        manager.SetGrid(GridManager::GRID::Grid_1x1, std::make_unique<Grids::GridRoom>(width, depth, graph, nullptr, false));
        Battle::BattleManager::gridManager = &manager;
    }

    NodeVexilWarrior* Unit(const std::string& definition, glm::vec3 position = glm::vec3(0.0f))
    {
        auto entity = SpawnEntity<VexilWarrior>(definition);
        units.push_back(entity);
        NodeVexilWarrior* unit = entity->GetNodeComponent();
        EXPECT_NE(unit, nullptr) << definition;
        unit->GetGameObject()->GetTransform().SetPosition(position);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*unit->GetGameObject());
        return unit;
    }

    GridGraphNode& Cell(int x, int z) { return *graph->GetNode(x, z); }
    Path Request(const NodeTraversalProvider* rule, int sx, int sz, int ex, int ez)
    {
        Path path({sx + 0.5f, 0.0f, sz + 0.5f}, {ex + 0.5f, 0.0f, ez + 0.5f});
        path.nearestNodeConstraint.graphMask = graph->Mask();
        path.traversalProvider = rule;
        pathfinder->ComputePath(path);
        return path;
    }
    // Whether a size x size footprint rooted at the node stands on walkable cells only.
    bool Fits(const GridGraphNode& root, int size)
    {
        for (int z = 0; z < size; ++z) {
            for (int x = 0; x < size; ++x) {
                const GridGraphNode* cell = graph->GetNode(root.X() + x, root.Z() + z);
                if (!cell || !cell->Walkable()) return false;
            }
        }
        return true;
    }

    Brasswick::Engine::Pathfinder* pathfinder = nullptr;
    std::shared_ptr<GridGraph> graph;
    GridManager manager;
    std::vector<std::shared_ptr<VexilWarrior>> units;
};

const std::vector<std::string> kPillarRoom = {
    "........",  // z 5
    "........",
    "....#...",  // z 3: the pillar at x 4
    "........",
    "........",
    "........",  // z 0
};

TEST_F(TraversalTest, ABroadUnitEntersOnlyWhereItsWholeFootprintFits)
{
    Room(kPillarRoom);
    NodeVexilWarrior* broad = Unit("Vexil Warrior Broad");
    ASSERT_EQ(broad->GetSize(), 2);
    const NodeTraversalProvider* rule = broad->GetTraversalProvider();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->GetNodeMovable(), broad) << "initialised with the unit at preparation";

    const Path path;
    const struct {
        int x, z;
        bool enters;
        const char* why;
    } cases[] = {
        {3, 2, false, "the top-right cell is the pillar"},
        {4, 2, false, "the top cell is the pillar"},
        {3, 3, false, "the right cell is the pillar"},
        {7, 1, false, "the right cell is off the grid"},
        {2, 5, false, "the top cell is off the grid"},
        {4, 3, false, "the root is the pillar"},
        {5, 3, true, "the pillar on the left is outside the footprint"},
        {4, 4, true, "the pillar below is outside the footprint"},
        {6, 4, true, "the footprint fills the top-right corner"},
        {1, 1, true, "open floor"},
    };
    for (const auto& c : cases) {
        const bool pillar = c.x == 4 && c.z == 3;
        EXPECT_EQ(Cell(c.x, c.z).Walkable(), !pillar) << c.why;
        EXPECT_EQ(rule->CanTraverse(path, Cell(c.x, c.z)), c.enters) << c.x << "," << c.z << ": " << c.why;
    }

    // A node the unit's battle grid does not wrap: another graph, or no grid manager at all.
    Brasswick::Engine::GridGraphSettings other = graph->Settings();
    other.name = "Flying";
    auto flying = pathfinder->AddGridGraph(other);
    pathfinder->Scan();
    ASSERT_TRUE(flying->GetNode(1, 1)->Walkable());
    EXPECT_FALSE(rule->CanTraverse(path, *flying->GetNode(1, 1)));
    Battle::BattleManager::gridManager = nullptr;
    EXPECT_FALSE(rule->CanTraverse(path, Cell(1, 1)));
}

TEST_F(TraversalTest, AOneCellUnitAndEveryCostKeepThePlatformsAnswer)
{
    Room(kPillarRoom);
    Cell(2, 2).SetPenalty(7);
    NodeVexilWarrior* single = Unit("Vexil Warrior");
    NodeVexilWarrior* broad = Unit("Vexil Warrior Broad");
    const NodeTraversalProvider* rule = single->GetTraversalProvider();
    ASSERT_NE(rule, nullptr);
    const Path path;
    for (int pass = 0; pass < 2; ++pass) {
        for (const GridGraphNode& node : graph->Nodes()) {
            EXPECT_EQ(rule->CanTraverse(path, node), ITraversalProvider::DefaultCanTraverse(path, node))
                << node.X() << "," << node.Z() << (pass ? " without a grid manager" : "");
            for (const NodeVexilWarrior* unit : {single, broad}) {
                EXPECT_EQ(unit->GetTraversalProvider()->GetTraversalCost(path, node),
                          ITraversalProvider::DefaultTraversalCost(path, node));
            }
        }
        Battle::BattleManager::gridManager = nullptr;
    }
    EXPECT_EQ(rule->GetTraversalCost(path, Cell(2, 2)), 7u);
}

// What: path requests of a 1-cell and a 2 x 2 warrior across a wall with a narrow and a wide gap.
// Actions: each unit's request from the bottom-left to the top-left of the room, with its own rule.
// End state: the 1-cell unit takes the narrow gap; the broad unit goes round through the wide one, its footprint always fitting.
TEST_F(TraversalTest, ABroadUnitsPathAvoidsAGapItsFootprintDoesNotFit)
{
    Room({
        "........",  // z 6
        "........",
        "........",
        "##.##..#",  // z 3: a gap of one cell at x 2, of two at x 5 and 6
        "........",
        "........",
        "........",  // z 0
    });
    const auto crossing = [](const Path& path) {
        for (const GridGraphNode* node : path.nodes) {
            if (node->Z() == 3) return node->X();
        }
        return -1;
    };
    const Path narrow = Request(Unit("Vexil Warrior")->GetTraversalProvider(), 1, 0, 1, 5);
    ASSERT_FALSE(narrow.HasError()) << narrow.error;
    EXPECT_EQ(crossing(narrow), 2);

    const Path wide = Request(Unit("Vexil Warrior Broad")->GetTraversalProvider(), 1, 0, 1, 5);
    ASSERT_FALSE(wide.HasError()) << wide.error;
    EXPECT_EQ(crossing(wide), 5);
    EXPECT_EQ(wide.nodes.back(), &Cell(1, 5));
    for (const GridGraphNode* node : wide.nodes) EXPECT_TRUE(Fits(*node, 2)) << node->X() << "," << node->Z();
}

TEST_F(TraversalTest, DronePointsAreTheChildrenAroundTheComponentShuffledThenRaisedInLayers)
{
    NodeVexilWarrior* unit = Unit("Vexil Warrior", {3.0f, 0.0f, 2.0f});
    GameObject* holder = unit->GetGameObject()->FindChild("OrbdronePoints");
    ASSERT_NE(holder, nullptr);
    auto* points = holder->GetComponent<NodeOrbdronePoints>();
    ASSERT_EQ(points->points.size(), 12u) << "three children, then three raised layers";

    // Raw value 7 swaps each entry with the next one: left, right, back become right, back, left.
    auto random = std::make_shared<FixedRandom>(7);
    Random::SetSource(random);
    points->Prepare();
    EXPECT_EQ(random->draws, 3) << "one draw per child";
    const glm::vec3 right(0.7f, 0.4f, 0.2f), back(0.0f, 0.6f, -0.6f), left(-0.7f, 0.4f, 0.2f);
    const glm::vec3 shuffled[] = {right, back, left};
    ASSERT_EQ(points->points.size(), 12u);
    for (int layer = 0; layer < 4; ++layer) {
        for (int i = 0; i < 3; ++i) {
            const int index = layer * 3 + i;
            const glm::vec3 expected = shuffled[i] + glm::vec3(0.0f, 0.3f * layer, 0.0f);
            const glm::vec3 offset = points->GetOffset(index);
            EXPECT_NEAR(offset.x, expected.x, 1e-5f) << index;
            EXPECT_NEAR(offset.y, expected.y, 1e-5f) << index << ": from the component, not from the unit";
            EXPECT_NEAR(offset.z, expected.z, 1e-5f) << index;
            EXPECT_EQ(points->GetLookAtDirection(index), holder) << index;
        }
    }
    for (int outside : {-1, 12}) {
        EXPECT_EQ(points->GetOffset(outside), glm::vec3(0.0f)) << outside;
        EXPECT_EQ(points->GetLookAtDirection(outside), holder) << outside;
    }

    // The unit answers the drone from them.
    EXPECT_EQ(unit->GetContainer(), holder);
    for (int index : {-1, 0, 4, 11, 12}) {
        EXPECT_EQ(unit->GetOffset(index), points->GetOffset(index)) << index;
        EXPECT_EQ(unit->GetLookAtTarget(index), points->GetLookAtDirection(index)) << index;
    }

    // Without children there is no point: every index gets the zero offset, without a draw.
    GameObject* bare = scene->CreateGameObject("Bare");
    auto* none = bare->AddComponent<NodeOrbdronePoints>();
    none->Prepare();
    EXPECT_TRUE(none->points.empty());
    EXPECT_EQ(random->draws, 3);
    for (int index : {-1, 0, 1}) {
        EXPECT_EQ(none->GetOffset(index), glm::vec3(0.0f)) << index;
        EXPECT_EQ(none->GetLookAtDirection(index), bare) << index;
    }
}

TEST_F(TraversalTest, MissingScenePartsStayNullAndTheDroneOperationsNameTheUnit)
{
    // A rule on an inactive child is still found and given the unit.
    GameObject* object = scene->CreateGameObject("Sentry");
    object->AddComponent<Node>();
    auto* unit = object->AddComponent<NodeVexilWarrior>();
    GameObject* hidden = object->CreateChild("Hidden");
    auto* rule = hidden->AddComponent<NodeTraversalProvider>();
    hidden->SetActive(false);
    unit->Prepare();
    EXPECT_EQ(unit->GetTraversalProvider(), rule);
    EXPECT_EQ(rule->GetNodeMovable(), unit);

    const auto expectNamed = [&](const char* what) {
        for (const auto& call : std::initializer_list<std::function<void()>>{
                 [&] { (void)unit->GetContainer(); }, [&] { (void)unit->GetOffset(0); },
                 [&] { (void)unit->GetLookAtTarget(0); }}) {
            try {
                call();
                ADD_FAILURE() << what << ": no error";
            } catch (const std::logic_error& error) {
                EXPECT_NE(std::string(error.what()).find("Sentry"), std::string::npos) << what << ": " << error.what();
            }
        }
    };
    expectNamed("no drone points");

    // Parts destroyed after preparation read as missing, never as freed memory.
    GameObject* child = object->CreateChild("Points");
    child->AddComponent<NodeOrbdronePoints>();
    unit->Prepare();
    EXPECT_EQ(unit->GetContainer(), child);
    GameObject::DestroyImmediate(child);
    GameObject::DestroyImmediate(hidden);
    expectNamed("drone points destroyed");
    EXPECT_EQ(unit->GetTraversalProvider(), nullptr);
}

} // namespace
} // namespace EntityTests
