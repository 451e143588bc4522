#include "WallGridFixture.h"

#include "grid/BFSGridNode.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridDirection.h"
#include "grid/IGridNodeDirection.h"
#include "platform/core/LogType.h"
#include "framework/rendering/Engine3DLayer.h"
#include "platform/pathfinding/GraphUpdateObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Grids;
using Square = GridConfigSquare;

std::string NameOf(const IGridNodeDirection* direction)
{
    const std::pair<const IGridNodeDirection*, const char*> names[] = {
        {&Square::top, "top"},       {&Square::topLeft, "topLeft"},       {&Square::topRight, "topRight"},
        {&Square::right, "right"},   {&Square::left, "left"},             {&Square::bottom, "bottom"},
        {&Square::bottomLeft, "bottomLeft"}, {&Square::bottomRight, "bottomRight"},
    };
    for (const auto& [known, name] : names) {
        if (known == direction) return name;
    }
    return direction ? "?" : "none";
}

std::vector<std::string> Names(const std::array<const IGridNodeDirection*, 8>& list)
{
    std::vector<std::string> names;
    for (const IGridNodeDirection* direction : list) names.push_back(NameOf(direction));
    return names;
}

std::string At(const GridNode* node)
{
    return node ? "(" + std::to_string(node->x) + ", " + std::to_string(node->z) + ")" : "none";
}

TEST(GridDirectionsTest, TablesOffsetsAndTurns)
{
    EXPECT_EQ(Names(Square::directions), (std::vector<std::string>{"top", "right", "bottom", "left", "topLeft",
                                                                    "topRight", "bottomLeft", "bottomRight"}));
    EXPECT_EQ(Names(Square::orderedDirections), (std::vector<std::string>{"right", "topRight", "top", "topLeft", "left",
                                                                           "bottomLeft", "bottom", "bottomRight"}));
    // Each class's static offset is what its instance gives, and the angle points along it.
    EXPECT_EQ(GridDirectionTopLeft::offset, glm::ivec3(-1, 0, 1));
    EXPECT_TRUE(typeid(Square::bottomRight) == typeid(GridDirectionBottomRight));
    for (const IGridNodeDirection* direction : Square::directions) {
        const float radians = direction->GetAngle() * 3.14159265f / 180.0f;
        const glm::ivec3 offset = direction->GetOffset();
        EXPECT_EQ(offset.y, 0);
        const float length = std::sqrt(static_cast<float>(offset.x * offset.x + offset.z * offset.z));
        EXPECT_NEAR(offset.x / length, std::cos(radians), 1e-5f) << NameOf(direction);
        EXPECT_NEAR(offset.z / length, std::sin(radians), 1e-5f) << NameOf(direction);
    }

    // A direction of some other layout stands at index -1.
    const GridDirection<2, 0, 0> foreign;
    const struct {
        const IGridNodeDirection* from;
        int offset;
        bool next;
        const IGridNodeDirection* expected;
    } cases[] = {
        {&Square::bottomRight, 1, true, &Square::right},  {&Square::right, 1, false, &Square::bottomRight},
        {&Square::top, 2, true, &Square::left},           {&Square::top, 10, true, &Square::left},
        {&Square::left, 4, false, &Square::right},        {&Square::topRight, 17, false, &Square::right},
        {&Square::bottom, 0, true, &Square::bottom},      {&foreign, 1, true, &Square::right},
        {&foreign, 0, false, &Square::bottomRight},       {&foreign, 2, true, &Square::topRight},
    };
    for (const auto& c : cases) {
        const IGridNodeDirection& found = c.next ? Square::GetNext(*c.from, c.offset) : Square::GetPrev(*c.from, c.offset);
        EXPECT_EQ(&found, c.expected) << (c.next ? "next of " : "prev of ") << NameOf(c.from) << " by " << c.offset
                                      << ": " << NameOf(&found);
    }
}

using GridBuildTest = WallGridFixture;

// Builds both grids over the scene.
// Actions: lay the graphs, scan, build the grids; walk their cells.
// End: one cell per graph node and back, the bounds of the graph and of each cell, lookups off
// the array give none, walks run x then z and nest.
TEST_F(GridBuildTest, OneCellPerGraphNodeMappedBothWays)
{
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
    for (const GridRoom* grid : {walking.get(), flying.get()}) {
        const Brasswick::Engine::GridGraph& graph = *grid->Graph();
        EXPECT_EQ(grid->GraphBounds().center, graph.Center());
        EXPECT_EQ(grid->GraphBounds().size, glm::vec3(8.0f, 100.0f, 6.0f));
        EXPECT_EQ(grid->GetNodes().size(), 48u);
        for (const Brasswick::Engine::GridGraphNode& graphNode : graph.Nodes()) {
            GridNode* cell = grid->GetNode(graphNode);
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(grid->HasGridNode(graphNode));
            EXPECT_EQ(cell->GetGraphNode(), &graphNode);
            EXPECT_EQ(cell->GetGraphNodes(), (std::vector<Brasswick::Engine::GridGraphNode*>{
                                                 const_cast<Brasswick::Engine::GridGraphNode*>(&graphNode)}));
            EXPECT_EQ(std::pair(cell->x, cell->z), std::pair(graphNode.X(), graphNode.Z()));
            EXPECT_EQ(cell->Position(), graphNode.Position());
            EXPECT_EQ(cell->GetBounds().center, cell->Position());
            EXPECT_EQ(cell->GetBounds().Size(), glm::vec3(1.0f, 100.0f, 1.0f));
        }
        EXPECT_EQ(grid->GetNode(-1, 0, 0), nullptr);
        EXPECT_EQ(grid->GetNode(0, 1, 0), nullptr);
        EXPECT_EQ(grid->GetNode(kWidth, 0, 0), nullptr);
        EXPECT_EQ(grid->GetNode(0, 0, kDepth), nullptr);
        EXPECT_NE(grid->GetNode(kWidth - 1, 0, kDepth - 1), nullptr);
    }
    EXPECT_EQ(walking->GetNode(*flying->GetNode(1, 1)->GetGraphNode()), nullptr) << "another grid's graph node";
    EXPECT_EQ(Cell(2, 3)->Position(), glm::vec3(2.5f, 0.0f, 3.5f));

    std::vector<std::pair<int, int>> order;
    std::size_t pairs = 0;
    for (GridNode* outer : walking->GetNodes()) {
        order.emplace_back(outer->x, outer->z);
        for (GridNode* inner : walking->GetNodes()) pairs += inner != nullptr;
    }
    ASSERT_EQ(order.size(), 48u);
    EXPECT_EQ(order[0], std::pair(0, 0));
    EXPECT_EQ(order[1], std::pair(0, 1));
    EXPECT_EQ(order[6], std::pair(1, 0));
    EXPECT_EQ(order.back(), std::pair(7, 5));
    EXPECT_EQ(pairs, 48u * 48u) << "an inner walk does not move the outer one";
}

// Graphs that do not fit the array: missing cells stay empty, extra graph nodes unmapped.
TEST_F(GridBuildTest, ArrayAndGraphOfDifferentSizes)
{
    const Grid wide(10, 7, walkingGraph);
    EXPECT_EQ(wide.GetNodes().size(), 48u);
    EXPECT_EQ(wide.GetNode(9, 0), nullptr);
    EXPECT_EQ(wide.GetNode(7, 6), nullptr);
    EXPECT_NE(wide.GetNode(7, 5), nullptr);
    EXPECT_EQ(wide.GetNode(0, 0)->GetRawNode(Square::right), wide.GetNode(1, 0));
    EXPECT_EQ(wide.GetNode(7, 5)->GetRawNode(Square::right), nullptr) << "an empty array cell is no neighbour";
    EXPECT_EQ(wide.GetNode(glm::vec3(9.5f, 0.0f, 0.5f)), wide.GetNode(7, 0)) << "off the graph: the nearest cell";

    const Grid narrow(3, 2, walkingGraph);
    EXPECT_EQ(narrow.GetNodes().size(), 6u);
    EXPECT_FALSE(narrow.HasGridNode(*walkingGraph->GetNode(5, 4)));
    EXPECT_EQ(narrow.GetNode(*walkingGraph->GetNode(5, 4)), nullptr);
    // Over the graph but past the array: the nearest existing cell.
    EXPECT_EQ(narrow.GetNode(glm::vec3(5.5f, 0.0f, 4.5f)), narrow.GetNode(2, 1));

    const Grid none(4, 4, std::shared_ptr<Brasswick::Engine::GridGraph>());
    EXPECT_TRUE(none.GetNodes().empty());
    EXPECT_EQ(none.GetNode(glm::vec3(0.5f)), nullptr);
}

using GridLinksTest = WallGridFixture;

// Wall rays decide the links, walkability none of them.
// Actions: read the tables around the pillar, the block, the crate and the borders.
// End: only the rays a wall crosses are missing.
TEST_F(GridLinksTest, NotWalkableWallsCutTheLinksTheyCross)
{
    const struct {
        int x, z;
        const IGridNodeDirection* direction;
        bool linked;
        const char* why;
    } cases[] = {
        {1, 1, &Square::topRight, false, "the pillar stands on the diagonal"},
        {2, 2, &Square::bottomLeft, false, "the pillar, seen from the other end"},
        {2, 1, &Square::topLeft, false, "the other diagonal through the pillar's corner"},
        {1, 1, &Square::right, true, "beside the pillar"},
        {1, 1, &Square::top, true, "beside the pillar"},
        {2, 1, &Square::top, true, "beside the pillar"},
        {4, 1, &Square::right, false, "into the block"},
        {4, 1, &Square::topRight, true, "past the block: its side cell is the corner rule's business"},
        {5, 2, &Square::bottom, false, "into the block"},
        {5, 1, &Square::top, true, "a ray that starts inside the block does not hit it"},
        {0, 4, &Square::right, false, "through the partition"},
        {0, 4, &Square::topRight, false, "through the partition"},
        {0, 3, &Square::topRight, true, "below the partition's end"},
        {2, 4, &Square::right, true, "onto the crate: an obstacle layer is no wall"},
        {7, 2, &Square::left, true, "from a cell without ground"},
    };
    for (const auto& c : cases) {
        GridNode* cell = Cell(c.x, c.z);
        EXPECT_EQ(cell->GetNode(*c.direction) != nullptr, c.linked)
            << At(cell) << " " << NameOf(c.direction) << ": " << c.why;
    }
    EXPECT_FALSE(Cell(5, 1)->Walkable()) << "the block's cell";
    EXPECT_FALSE(Cell(7, 2)->Walkable()) << "no ground";

    // Border cells have no link leaving the array; the table lists (direction, cell) in probing order.
    for (GridNode* cell : walking->GetNodes()) {
        const IGridNodeDirection* previous = nullptr;
        for (const auto& [direction, other] : cell->GetConnectedNodesByDirection()) {
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(other, cell->GetRawNode(*direction));
            EXPECT_EQ(cell->GetDirection(other), direction);
            const auto rank = [](const IGridNodeDirection* d) {
                return d ? std::find(Square::directions.begin(), Square::directions.end(), d) - Square::directions.begin()
                         : -1;
            };
            EXPECT_GT(rank(direction), rank(previous)) << At(cell);
            previous = direction;
        }
    }
    EXPECT_EQ(Cell(0, 0)->GetBFSConnectedNodes(), (std::vector<GridNode*>{Cell(0, 1), Cell(1, 0), Cell(1, 1)}));
    EXPECT_EQ(Cell(7, 5)->GetBFSConnectedNodes().size(), 3u);

    // A cell closed by a graph update keeps every link, and so do its neighbours.
    const std::vector<GridNode*> before = Cell(3, 3)->GetBFSConnectedNodes();
    MakeWalkable(3, 3, false);
    EXPECT_FALSE(Cell(3, 3)->Walkable());
    EXPECT_EQ(Cell(3, 3)->GetBFSConnectedNodes(), before);
    EXPECT_EQ(Cell(3, 2)->GetNode(Square::top), Cell(3, 3));
}

// The corner rule reads the two cells beside a diagonal step from the target's table.
// Actions: from (3, 2), close each side cell of each diagonal step in turn, then another cell.
// End: the step is refused exactly when a side cell is closed.
TEST_F(GridLinksTest, CornerRuleNeedsBothSideCellsWalkable)
{
    GridNode* from = Cell(3, 2);
    const struct {
        const IGridNodeDirection* step;
        glm::ivec2 sides[2];  // offsets from `from`
        glm::ivec2 other;     // a cell beside the target that is no side cell
    } cases[] = {
        {&Square::topLeft, {{-1, 0}, {0, 1}}, {-1, 2}},
        {&Square::topRight, {{1, 0}, {0, 1}}, {1, 2}},
        {&Square::bottomLeft, {{-1, 0}, {0, -1}}, {-1, -2}},
        {&Square::bottomRight, {{1, 0}, {0, -1}}, {2, -1}},
    };
    for (const auto& c : cases) {
        GridNode* target = from->GetNode(*c.step);
        ASSERT_NE(target, nullptr) << NameOf(c.step);
        EXPECT_TRUE(from->CanCutCorner(target)) << NameOf(c.step) << " in the open";
        for (const glm::ivec2& side : c.sides) {
            MakeWalkable(from->x + side.x, from->z + side.y, false);
            EXPECT_FALSE(from->CanCutCorner(target)) << NameOf(c.step) << " past a closed side cell " << side.x << ", "
                                                     << side.y;
            MakeWalkable(from->x + side.x, from->z + side.y, true);
        }
        MakeWalkable(from->x + c.other.x, from->z + c.other.y, false);
        EXPECT_TRUE(from->CanCutCorner(target)) << NameOf(c.step) << ": " << c.other.x << ", " << c.other.y
                                                << " is no side cell";
        MakeWalkable(from->x + c.other.x, from->z + c.other.y, true);
    }
    // Straight steps pass whatever the walkability; cells that are not linked never do.
    MakeWalkable(3, 3, false);
    EXPECT_TRUE(from->CanCutCorner(Cell(3, 3)));
    EXPECT_FALSE(from->CanCutCorner(Cell(3, 4))) << "two cells away";
    EXPECT_FALSE(from->CanCutCorner(from));
    EXPECT_FALSE(from->CanCutCorner(nullptr));
    EXPECT_FALSE(Cell(1, 1)->CanCutCorner(Cell(2, 2))) << "the diagonal the pillar cuts";
    // Past the block: linked, but the block's cell (from the target's table: not even linked) fails it.
    EXPECT_NE(Cell(4, 1)->GetNode(Square::topRight), nullptr);
    EXPECT_FALSE(Cell(4, 1)->CanCutCorner(Cell(5, 2)));
}

// A wall taken away: the refresh with recursion relinks both sides.
// Actions: deactivate the partition, refresh (1, 5) alone, then (0, 4) with recursion.
// End: a refresh without recursion rebuilds one table; with it, the raw neighbours' too.
TEST_F(GridLinksTest, RefreshAfterAWallIsGoneRelinksBothSides)
{
    ASSERT_EQ(Cell(0, 4)->GetNode(Square::right), nullptr);
    ASSERT_EQ(Cell(1, 4)->GetNode(Square::left), nullptr);
    Object("Partition")->SetActive(false);
    EXPECT_EQ(Cell(0, 4)->GetNode(Square::right), nullptr) << "tables change only when refreshed";
    Cell(1, 5)->RefreshConnections(false);
    EXPECT_EQ(Cell(1, 5)->GetNode(Square::left), Cell(0, 5));
    EXPECT_EQ(Cell(1, 5)->GetNode(Square::bottomLeft), Cell(0, 4));
    EXPECT_EQ(Cell(0, 5)->GetNode(Square::right), nullptr) << "the two tables need not agree";
    Cell(0, 4)->RefreshConnections(true);
    EXPECT_EQ(Cell(0, 4)->GetNode(Square::right), Cell(1, 4));
    EXPECT_EQ(Cell(0, 4)->GetNode(Square::topRight), Cell(1, 5));
    EXPECT_EQ(Cell(1, 4)->GetNode(Square::left), Cell(0, 4)) << "a raw neighbour's own table";
    EXPECT_EQ(Cell(0, 5)->GetNode(Square::right), Cell(1, 5));
}

// The ground probe under each cell.
TEST_F(GridLinksTest, GroundProbeGivesNormalAndSlope)
{
    const float s20 = std::sin(20.0f * 3.14159265f / 180.0f), c20 = std::cos(20.0f * 3.14159265f / 180.0f);
    const float s15 = std::sin(15.0f * 3.14159265f / 180.0f), c15 = std::cos(15.0f * 3.14159265f / 180.0f);
    const struct {
        int x, z;
        glm::vec3 normal;
        glm::vec3 slope;
        const char* what;
    } cases[] = {
        {2, 3, {0, 1, 0}, {0, 0, 0}, "flat floor"},
        {3, 4, {0, 1, 0}, {0, 0, 0}, "under the crate: only Ground counts"},
        {6, 4, {-s20, c20, 0}, {0, 0, 20}, "plate turned 20 about z"},
        {6, 1, {s20, c20, 0}, {0, 0, 340}, "plate turned -20 about z"},
        {6, 3, {0, c15, s15}, {15, 0, 0}, "plate turned 15 about x"},
        {7, 2, {0, 0, 0}, {0, 0, 0}, "no ground"},
    };
    for (const auto& c : cases) {
        for (const GridRoom* grid : {walking.get(), flying.get()}) {
            const GridNode* cell = grid->GetNode(c.x, c.z);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(cell->normal[i], c.normal[i], 1e-4f) << c.what << " normal " << i;
                EXPECT_NEAR(cell->slope[i], c.slope[i], 1e-3f) << c.what << " slope " << i;
            }
        }
    }
}

// Nearest cells: halves to the even cell inside, the nearest cell outside.
TEST_F(GridLinksTest, NearestCellRoundsHalvesToEven)
{
    const glm::vec3 origin = Cell(0, 0)->Position();  // (0.5, 0, 0.5)
    const struct {
        glm::vec3 offset;
        int x, z;
    } cases[] = {
        {{2.5f, 0, 0}, 2, 0},     {{3.5f, 0, 0}, 4, 0},  {{0, 0, 1.5f}, 0, 2},    {{0, 0, 2.5f}, 0, 2},
        {{-0.5f, 0, 0.5f}, 0, 0}, {{4.49f, 9, 3.51f}, 4, 4}, {{6.5f, 0, 4.5f}, 6, 4},
        // Off the graph: the nearest on the ground plane; a tie goes to the first in x, then z order.
        {{-3.0f, 0, 2.2f}, 0, 2}, {{10.0f, 0, -4.0f}, 7, 0}, {{3.5f, 0, 9.0f}, 3, 5}, {{-1.0f, 0, 2.5f}, 0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(At(walking->GetNode(origin + c.offset)), At(Cell(c.x, c.z)))
            << c.offset.x << ", " << c.offset.z;
        EXPECT_EQ(walking->GetNearest(origin + c.offset), Cell(c.x, c.z));
    }
}

// Walkability goes through queued graph updates of the cell's own graph.
// Actions: SetWalkable with each pair of flags, Scan, and a loose cell's calls; flush.
// End: the queued requests as listed, applied at the flush, tables untouched.
TEST_F(GridLinksTest, WalkabilityIsQueuedOnTheCellsGraph)
{
    using Update = Brasswick::Engine::GraphUpdateObject;
    GridNode* cell = Cell(2, 3);
    const std::vector<GridNode*> links = cell->GetBFSConnectedNodes();
    auto describe = [&](const Update& u) {
        EXPECT_EQ(u.bounds.center, cell->Position());
        EXPECT_EQ(u.bounds.size, glm::vec3(0.0f));
        EXPECT_EQ(u.graphMask, walkingGraph->Mask());
        EXPECT_FALSE(u.updateErosion);
        std::string text = u.updatePhysics ? "scan" : "force";
        if (u.modifyWalkability) text += u.setWalkability ? " walkable" : " unwalkable";
        if (!u.updatePhysics) { EXPECT_FALSE(u.resetPenaltyOnPhysics); }
        return text;
    };
    const struct {
        bool value, scan;
        std::vector<std::string> queued;
        bool after;
    } cases[] = {
        {false, true, {"force unwalkable"}, false},
        {true, false, {"force walkable"}, true},
        {false, false, {"force unwalkable"}, false},
        {true, true, {"force walkable", "scan"}, true},
    };
    for (const auto& c : cases) {
        cell->SetWalkable(c.value, c.scan);
        std::vector<std::string> queued;
        for (const Update& u : pathfinder->PendingUpdates()) queued.push_back(describe(u));
        EXPECT_EQ(queued, c.queued) << c.value << " " << c.scan;
        EXPECT_EQ(cell->Walkable(), !c.value || c.after ? cell->Walkable() : false);
        pathfinder->FlushGraphUpdates();
        EXPECT_EQ(cell->Walkable(), c.after) << c.value << " " << c.scan;
        EXPECT_EQ(cell->GetBFSConnectedNodes(), links);
    }
    // The rescan lets the scene decide: the block's cell closes again.
    Cell(5, 1)->SetWalkable(true, false);
    pathfinder->FlushGraphUpdates();
    EXPECT_TRUE(Cell(5, 1)->Walkable());
    Cell(5, 1)->Scan();
    ASSERT_EQ(pathfinder->PendingUpdateCount(), 1u);
    pathfinder->FlushGraphUpdates();
    EXPECT_FALSE(Cell(5, 1)->Walkable());
    EXPECT_TRUE(flying->GetNode(5, 1)->Walkable()) << "the other graph is untouched";

    GridNode loose(nullptr, 2, 0, 3, cell->Position(), cell->GetGraphNode());
    loose.SetWalkable(false, true);
    loose.Scan();
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u) << "a cell without a grid queues nothing";
}

TEST_F(GridLinksTest, PointsAndText)
{
    const GridNode* cell = Cell(2, 3);
    const std::array<glm::vec3, 5> vertices{glm::vec3(0.0f), glm::vec3(0.3f, 0, 0.3f), glm::vec3(0.3f, 0, -0.3f),
                                            glm::vec3(-0.3f, 0, 0.3f), glm::vec3(-0.3f, 0, -0.3f)};
    const glm::vec3 p = cell->Position();
    const std::array<glm::vec3, 5> inner{p, p + glm::vec3(0.2f, 0, 0.2f), p + glm::vec3(-0.2f, 0, 0.2f),
                                         p + glm::vec3(-0.2f, 0, -0.2f), p + glm::vec3(0.2f, 0, -0.2f)};
    for (std::size_t i = 0; i < 5; ++i) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(cell->GetRelativeVertices()[i][k], vertices[i][k], 1e-6f) << i;
            EXPECT_NEAR(cell->GetInnerPoints()[i][k], inner[i][k], 1e-6f) << i;
        }
    }
    EXPECT_EQ(cell->ToString(), "GridNode x:2 y:0 z:3 position:(2.5, 0, 3.5) slope : (0, 0, 0) grid:1x1 walkable:True");
    EXPECT_EQ(flying->GetNode(5, 1)->ToString(),
              "GridNode x:5 y:0 z:1 position:(5.5, 0, 1.5) slope : (0, 0, 0) grid:Flying walkable:True");
    EXPECT_EQ(Cell(5, 1)->ToString(),
              "GridNode x:5 y:0 z:1 position:(5.5, 0, 1.5) slope : (0, 0, 0) grid:1x1 walkable:False");
    GridNode loose(nullptr, 1, 0, -2, {1.5f, -2.0f, 0.0f});
    loose.slope = {1.5f, -2.0f, 0.0f};
    EXPECT_EQ(loose.ToString(), "GridNode x:1 y:0 z:-2 position:(1.5, -2, 0) slope : (1.5, -2, 0) grid: walkable:False");
}

} // namespace

namespace {

using namespace Cindral::Dungeon::Grids;
using Square = GridConfigSquare;

// Content whose layer table names neither "Ground" nor "NotWalkable": both masks are bit 31,
// which no object carries, so the floor and the wall on their usual layers are not seen.
TEST(GridMissingLayersTest, GridStillBuildsWithoutGroundOrWalls)
{
    TemporaryFolder content;
    {
        std::ifstream in(std::filesystem::path(SceneTests::ContentDir()) / "physics" / "layers.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string layers = text.str();
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Ground\"", "\"Floor\""},
                                       {"\"NotWalkable\"", "\"Walls\""}}) {
            layers.replace(layers.find(from), from.size(), to);
        }
        std::filesystem::create_directories(content / "physics");
        std::ofstream(content / "physics" / "layers.json") << layers;
    }
    LogCapture log;
    Brasswick::Rendering::EngineConfig::Initialize();
    {
        Brasswick::Engine::Application app(content.Path());
        Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Room");
        Brasswick::Engine::GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(11);
        floor->AddComponent<Brasswick::Engine::PlaneCollider>()->SetSize({10.0f, 10.0f});
        Brasswick::Engine::GameObject* wall = scene->CreateGameObject("Wall");
        wall->SetLayer(12);
        wall->GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
        wall->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize({0.2f, 3.0f, 3.0f});
        EXPECT_EQ(Brasswick::Rendering::Engine3DLayer::GetLayerMask(Brasswick::Rendering::EngineConfig::ENVIRONMENT::NotWalkable),
                  static_cast<std::int32_t>(1u << 31));

        const Grid grid(3, 1, glm::vec3(0.5f, 0.0f, 0.0f));
        ASSERT_EQ(grid.GetNodes().size(), 3u);
        EXPECT_EQ(grid.GetNode(0, 0)->GetNode(Square::right), grid.GetNode(1, 0)) << "the wall is not seen";
        EXPECT_EQ(grid.GetNode(1, 0)->normal, glm::vec3(0.0f)) << "nor the floor";
        EXPECT_EQ(grid.GetNode(1, 0)->slope, glm::vec3(0.0f));
    }
    Brasswick::Rendering::EngineConfig::Reset();
}

// A cell given another graph node after the grid is built: floods measure its new place.
// Actions: move cell (1, 0) onto graph node (5, 0), flood one layer from (0, 0) and from it.
// End: both ways the step counts the new horizontal distance, 5, over links and raw steps alike.
TEST_F(GridLinksTest, StepsFollowACellsNewGraphNode)
{
    GridNode* moved = Cell(1, 0);
    moved->SetGraphNode(walkingGraph->GetNode(5, 0));
    for (const BFSGridNode::ALGO algorithm : {BFSGridNode::ALGO::AROUND, BFSGridNode::ALGO::ALLAROUND}) {
        for (const auto& [from, to] : {std::pair{Cell(0, 0), moved}, std::pair{moved, Cell(0, 0)}}) {
            if (algorithm == BFSGridNode::ALGO::AROUND && !from->GetDirection(to)) continue;
            BFSGridNode flood(from, 1, true);
            flood.algorithm = algorithm;
            flood.range = 1;
            flood.distance = 100.0f;
            flood.Calculate();
            const auto data = flood.GetNodeData(to);
            ASSERT_TRUE(data) << static_cast<int>(algorithm);
            EXPECT_FLOAT_EQ(data->totalDistance, 5.0f) << static_cast<int>(algorithm) << " from " << from->x;
        }
    }
}

} // namespace
