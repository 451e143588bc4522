/*
 * Checks two grid rules on a 6 by 6 grid: which cells a barrier's span closes, and whether a unit
 * may stand on a given cell. The first test calls the line computation directly and compares cells
 * in order. The second goes through the static Search registries, so barriers, walls and platforms
 * must be added there before the standing query is made. Those registries outlive a single test,
 * which is why the fixture clears them on both sides of it.
 */
#include "EntityTestSupport.h"
#include "support/NodeOnlyEntity.h"

#include "entities/BarrierClosedCells.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Config::SearchNodeConstraints;
using Cindral::Dungeon::Grids::Grid;
using Cindral::Dungeon::Grids::GridNode;
using Cindral::Config::Search;
using Cells = std::vector<std::pair<int, int>>;

class BarrierClosedCellsTest : public EntityTests::ContentFixture {
protected:
    // The clear drops entries an earlier test may have left, which would otherwise close cells
    // here too.
    void SetUp() override
    {
        ContentFixture::SetUp();
        Search::Clear();
    }
    void TearDown() override
    {
        // Cleared before the base teardown, so the registries no longer hold pointers to this
        // test's components when the base class cleans up.
        Search::Clear();
        ContentFixture::TearDown();
    }

    // The cell and the yaw are what matter to these tests; the transform's position is left
    // untouched. The size is set before Initialize runs.
    Node* Place(const std::string& name, int size, int x, int z, float yaw = 0.0f)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        Node* node = object->AddComponent<Node>();
        node->size = size;
        node->Initialize();
        node->SetGridNode(grid.GetNode(x, z));
        object->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        return node;
    }

    // Keeps the order of the input, so a comparison also fails when the right cells come in the
    // wrong sequence.
    static Cells Coordinates(const std::vector<GridNode*>& cells)
    {
        Cells out;
        for (const GridNode* cell : cells) out.emplace_back(cell->x, cell->z);
        return out;
    }

    // Valid coordinates run from 0 to 5 on both axes.
    Grid grid{6, 6};
};

// The line a barrier closes, by its span, its turn and the grid's border.
TEST_F(BarrierClosedCellsTest, TheLineRunsAlternatelyToEitherSideAlongTheTurnAndStopsAtTheBorder)
{
    // Cells alternate between the two sides, moving outward. Space 4 at (2, 2) gives the root, one
    // right (3, 2), one left (1, 2), then two right (4, 2). In the border case, space 5 at (5, 2)
    // loses 6 and 7 on the right, while the left still yields 4 and 3; the lost cells are not made
    // up on the other side.
    const struct {
        const char* name;
        int space;
        float yaw;
        int x, z;
        Cells expected;
    } cases[] = {
        {"space 1 closes the root", 1, 0.0f, 2, 2, {{2, 2}}},
        {"space 0 counts as 1", 0, 0.0f, 2, 2, {{2, 2}}},
        {"space 2 adds the +x side", 2, 0.0f, 2, 2, {{2, 2}, {3, 2}}},
        {"space 4: two right, one left", 4, 0.0f, 2, 2, {{2, 2}, {3, 2}, {1, 2}, {4, 2}}},
        {"turned 90: first side is bottom", 3, 90.0f, 2, 2, {{2, 2}, {2, 1}, {2, 3}}},
        {"turned -90 reads as 270: first side is top", 3, -90.0f, 2, 2, {{2, 2}, {2, 3}, {2, 1}}},
        {"turned 180: first side is left", 3, 180.0f, 2, 2, {{2, 2}, {1, 2}, {3, 2}}},
        {"another angle keeps right then left", 3, 45.0f, 2, 2, {{2, 2}, {3, 2}, {1, 2}}},
        {"the border cuts one side only", 5, 0.0f, 5, 2, {{5, 2}, {4, 2}, {3, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Place(c.name, 1, c.x, c.z, c.yaw);
        EXPECT_EQ(Coordinates(BarrierClosedCells::Get(node, c.space)), c.expected);
    }
    EXPECT_TRUE(BarrierClosedCells::Get(nullptr, 3).empty());
    // Placed on a valid cell first and then detached, so the missing cell is the sole reason for
    // the empty result.
    Node* nowhere = Place("Nowhere", 1, 0, 0);
    nowhere->SetGridNode(nullptr);
    EXPECT_TRUE(BarrierClosedCells::Get(nowhere, 3).empty()) << "no root cell, no line";
}

// Where a unit may stand: inside the grid, off the closed cells of barriers and walls, and a
// large unit wholly on a flying platform or off it.
// Actions: register a barrier of span 3 at (1, 1), a wall of span 1 at (4, 4) and a platform over
// (2..3, 4..5); ask for one- and two-cell units.
// Expected: the closed cells and half-on-platform footprints refuse, the rest pass.
TEST_F(BarrierClosedCellsTest, CanGoOnGridNodeKeepsUnitsOffClosedLinesTheBorderAndPlatformEdges)
{
    Node* barrierNode = Place("Barrier", 1, 1, 1);
    auto* barrier = barrierNode->GetGameObject()->AddComponent<NodeBarrier>();
    NodeOnlyEntity barrierEntity(barrierNode);
    barrier->GetNodeBarrierData()->entity = &barrierEntity;
    // With no turn, span 3 from (1, 1) closes (1, 1), (2, 1) and (0, 1).
    barrier->GetNodeBarrierData()->space = 3;
    Search::NodeBarriers.Add(barrier);

    Node* wallNode = Place("Wall", 1, 4, 4);
    auto* wall = wallNode->GetGameObject()->AddComponent<NodeBarrierWall>();
    NodeOnlyEntity wallEntity(wallNode);
    wall->GetNodeBarrierWallData()->entity = &wallEntity;
    wall->GetNodeBarrierWallData()->space = 1;
    Search::NodeBarrierWalls.Add(wall);

    auto* platform = scene->CreateGameObject("Lift")->AddComponent<FlyingPlatform>();
    platform->GetFlyingPlatformData()->gridNodes = {grid.GetNode(2, 4), grid.GetNode(3, 4), grid.GetNode(2, 5), grid.GetNode(3, 5)};
    Search::FlyingPlatforms.Add(platform);

    const Node* one = Place("Scout", 1, 0, 3);
    const Node* two = Place("Ravager", 2, 0, 3);
    // The coordinates are the cell asked about, not where the unit stands. A size 2 unit covers
    // its cell and the next one in +x and +z: from (1, 4) it takes x 1..2 and z 4..5, half on the
    // platform; from (1, 2) it takes z 2..3 and clears the barrier line at z 1; from (1, 0) it
    // takes z 0..1 and hits it.
    const struct {
        const char* name;
        const Node* unit;
        int x, z;
        bool expected;
    } cases[] = {
        {"a free cell", one, 0, 3, true},
        {"the barrier's root", one, 1, 1, false},
        {"the barrier's far side", one, 0, 1, false},
        {"the wall's only cell", one, 4, 4, false},
        {"a small unit on the platform's edge", one, 3, 4, true},
        {"a small unit beside the platform", one, 4, 5, true},
        {"a large unit wholly on the platform", two, 2, 4, true},
        {"a large unit half on the platform", two, 1, 4, false},
        {"a large unit whose footprint leaves the grid", two, 5, 0, false},
        {"a large unit touching the barrier line", two, 1, 2, true},
        {"a large unit over the barrier line", two, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchNodeConstraints::CanGoOnGridNode(c.unit, grid.GetNode(c.x, c.z)), c.expected);
    }
    EXPECT_FALSE(SearchNodeConstraints::CanGoOnGridNode(one, nullptr));
    EXPECT_FALSE(SearchNodeConstraints::CanGoOnGridNode(nullptr, grid.GetNode(0, 0)));
    // The two entities are locals that die when this test body ends, while the records pointing at
    // them belong to scene components that last until teardown. Clearing the pointers keeps them
    // from dangling.
    barrier->GetNodeBarrierData()->entity = nullptr;
    wall->GetNodeBarrierWallData()->entity = nullptr;
}

} // namespace
