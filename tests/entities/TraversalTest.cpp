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

    // A node the unit's battle grid does not wrap (another graph): the fit cannot be shown.
    Brasswick::Engine::GridGraphSettings other = graph->Settings();
    other.name = "Flying";
    auto flying = pathfinder->AddGridGraph(other);
    pathfinder->Scan();
    ASSERT_TRUE(flying->GetNode(1, 1)->Walkable());
    EXPECT_FALSE(rule->CanTraverse(path, *flying->GetNode(1, 1)));
}

// What is tested: the broad unit's rule where the battle has no grid to walk its footprint on.
// Actions: requests for cells next to the pillar without a grid of the unit's kind, then without a grid manager.
// End state: the platform's own answer each time, one warning for each spell without a grid.
TEST_F(TraversalTest, WithoutABattleGridTheBroadUnitGetsThePlatformsAnswerWithOneWarning)
{
    Room(kPillarRoom);
    const NodeTraversalProvider* rule = Unit("Vexil Warrior Broad")->GetTraversalProvider();
    ASSERT_NE(rule, nullptr);
    const Path path;
    const auto warnings = [&] { return log.Count(Brasswick::Engine::LogType::Warning, {"NodeTraversalProvider"}); };
    const auto expectPlatformAnswers = [&](const char* what) {
        for (const auto& [x, z] : {std::pair{3, 2}, std::pair{4, 2}, std::pair{4, 3}, std::pair{1, 1}}) {
            EXPECT_EQ(rule->CanTraverse(path, Cell(x, z)), ITraversalProvider::DefaultCanTraverse(path, Cell(x, z)))
                << what << " " << x << "," << z;
        }
    };
    ASSERT_FALSE(rule->CanTraverse(path, Cell(3, 2))) << "the pillar counts on the grid";
    log.entries.clear();

    GridManager empty;
    Battle::BattleManager::gridManager = &empty;
    expectPlatformAnswers("no grid of the unit's kind");
    EXPECT_EQ(warnings(), 1);

    Battle::BattleManager::gridManager = &manager;
    EXPECT_FALSE(rule->CanTraverse(path, Cell(3, 2))) << "the grid is back";
    Battle::BattleManager::gridManager = nullptr;
    expectPlatformAnswers("no grid manager");
    EXPECT_EQ(warnings(), 2);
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
