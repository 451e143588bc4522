// Enemy spawn markers on the test battle grid (30 x 10 walking cells): which first cell a unit
// two cells wide gets around a marker, with a few cells blocked per case, and the cells of a
// footprint.

#include "blackbox/GameEffectFixture.h"

#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "platform/pathfinding/Pathfinder.h"
#include "tasks/interactive/AreaSpawnEnemy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cindral::Dungeon::Entities::AreaSpawnEnemy;
using Cell = std::pair<int, int>;

class AreaSpawnEnemyTest : public GameEffectFixture {
protected:
    // Forces the cells' walkability at once.
    void SetWalkable(const std::vector<Cell>& cells, bool value)
    {
        for (const auto& [x, z] : cells) walking->GetNode(x, z)->SetWalkable(value, false);
        pathfinder->FlushGraphUpdates();
    }

    AreaSpawnEnemy* Marker(GridNode* cell)
    {
        auto* marker = scene->CreateGameObject("EnemyMarker")->AddComponent<AreaSpawnEnemy>();
        marker->gridNode = cell;
        return marker;
    }

    std::vector<GridNode*> Cells(const std::vector<Cell>& cells) const
    {
        std::vector<GridNode*> found;
        for (const auto& [x, z] : cells) found.push_back(walking->GetNode(x, z));
        return found;
    }
};

// What is tested: the four footprints around a marker are tried own, bottom, bottom-left, left.
// Actions: a marker at (10, 5) (or the grid's last cell (29, 9)), some cells around it blocked.
// Expected: the first footprint whose four cells are on the grid and walkable, or none; a
// one-cell unit still fits wherever the marker's own cell is free.
TEST_F(AreaSpawnEnemyTest, ATwoCellUnitGetsTheFirstFreeFootprintInOrder)
{
    const struct {
        const char* what;
        Cell marker;
        std::vector<Cell> blocked;
        std::optional<Cell> base;
    } rows[] = {
        {"all free: the own cell", {10, 5}, {}, Cell{10, 5}},
        {"only the bottom-left square free", {10, 5}, {{11, 5}, {9, 6}}, Cell{9, 4}},
        {"bottom and left both free: bottom first", {10, 5}, {{11, 6}}, Cell{10, 4}},
        {"one blocked cell in each square", {10, 5}, {{11, 6}, {11, 4}, {9, 4}, {9, 6}}, std::nullopt},
        {"the last column and row: only bottom-left", {29, 9}, {}, Cell{28, 8}},
        {"the last cell, its bottom-left square blocked", {29, 9}, {{28, 8}}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetWalkable(row.blocked, false);
        AreaSpawnEnemy* marker = Marker(walking->GetNode(row.marker.first, row.marker.second));
        EXPECT_TRUE(marker->CanHaveEntity());
        GridNode* expected = row.base ? walking->GetNode(row.base->first, row.base->second) : nullptr;
        EXPECT_EQ(marker->CanHave2x2Entity(), expected);
        SetWalkable(row.blocked, true);
    }

    // Off the grid, or on a blocked cell.
    AreaSpawnEnemy* off = Marker(nullptr);
    EXPECT_FALSE(off->CanHaveEntity());
    EXPECT_EQ(off->CanHave2x2Entity(), nullptr);
    SetWalkable({{10, 5}}, false);
    AreaSpawnEnemy* blocked = Marker(walking->GetNode(10, 5));
    EXPECT_FALSE(blocked->CanHaveEntity());
    EXPECT_EQ(blocked->CanHave2x2Entity(), nullptr) << "every footprint holds the marker's cell";
    SetWalkable({{10, 5}}, true);
}

// The footprint's cells, x-major; cells off the grid are null; size 1 is the base alone.
TEST_F(AreaSpawnEnemyTest, AFootprintListsItsCellsXMajor)
{
    EXPECT_EQ(AreaSpawnEnemy::GetGridNodes(walking->GetNode(3, 2), 2), Cells({{3, 2}, {3, 3}, {4, 2}, {4, 3}}));
    EXPECT_EQ(AreaSpawnEnemy::GetGridNodes(walking->GetNode(3, 2), 3),
              Cells({{3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 3}, {5, 4}}));
    EXPECT_EQ(AreaSpawnEnemy::GetGridNodes(walking->GetNode(3, 2), 1), Cells({{3, 2}}));
    EXPECT_EQ(AreaSpawnEnemy::GetGridNodes(walking->GetNode(29, 9), 2),
              (std::vector<GridNode*>{walking->GetNode(29, 9), nullptr, nullptr, nullptr}));
    EXPECT_TRUE(AreaSpawnEnemy::GetGridNodes(nullptr, 2).empty());
}

} // namespace
