#include "WallGridFixture.h"

#include "grid/BDFloodPath.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/GridConfigSquare.h"
#include "grid/SharedBDFloodPath.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/pathfinding/FloodPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Grids;
using Square = GridConfigSquare;
using Cells = std::set<std::pair<int, int>>;

Cells Coordinates(const std::vector<GridNode*>& nodes)
{
    Cells cells;
    for (const GridNode* node : nodes) cells.emplace(node->x, node->z);
    return cells;
}

class FloodTest : public WallGridFixture {
protected:
    std::unique_ptr<BFSGridNode> Flood(int x, int z, int size = 1, bool walkable = false)
    {
        auto flood = std::make_unique<BFSGridNode>(Cell(x, z), size, true);
        if (walkable) flood->AddConstraint(&BFSGridNodeUtils::ConstraintWalkable);
        return flood;
    }
    // The footprint rules a reached anchor of a walkable flood must keep.
    ::testing::AssertionResult Hangs(const BFSGridNode& flood, GridNode* anchor) const
    {
        for (int i = 0; i < flood.size; ++i) {
            for (int j = 0; j < flood.size; ++j) {
                if (i == 0 && j == 0) continue;
                GridNode* cell = walking->GetNode(anchor->x + i, anchor->z + j);
                if (!cell) return ::testing::AssertionFailure() << "leaves the grid at " << i << ", " << j;
                if (flood.startGridNodes.contains(cell)) continue;
                if (!cell->Walkable()) return ::testing::AssertionFailure() << "closed cell " << i << ", " << j;
                const bool near = i <= 1 && j <= 1;
                const GridNode* from = near ? anchor
                                            : (i == 0 ? walking->GetNode(anchor->x, anchor->z + j - 1)
                                                      : walking->GetNode(anchor->x + i - 1, anchor->z + j));
                if (!from->GetDirection(cell)) return ::testing::AssertionFailure() << "unlinked " << i << ", " << j;
                if (near && !anchor->CanCutCorner(cell)) return ::testing::AssertionFailure() << "corner " << i << ", " << j;
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// The limits of a flood on open floor.
// Actions: flood from (0, 0) and (3, 2) with each limit.
// End: the start only when asked for, distances summed horizontally, layers capped.
TEST_F(FloodTest, StartLayersAndDistances)
{
    auto excepted = Flood(0, 0);
    excepted->returnStart = true;
    excepted->exceptedNodes.insert(Cell(0, 0));
    excepted->Calculate();
    EXPECT_TRUE(excepted->GetNodes().empty());
    EXPECT_TRUE(excepted->GetNodesData().empty());
    EXPECT_TRUE(excepted->GetAllNodes().empty());

    auto open = Flood(3, 2);
    open->range = 1;
    open->Calculate();
    EXPECT_FALSE(open->Contains(Cell(3, 2)));
    EXPECT_EQ(open->GetNodeData(Cell(3, 2)), nullptr);
    EXPECT_EQ(Coordinates(open->GetNodes()), Coordinates(Cell(3, 2)->GetBFSConnectedNodes()));
    for (const auto* data : open->GetNodesData()) {
        EXPECT_EQ(data->parent, Cell(3, 2));
        EXPECT_EQ(data->parentData, nullptr);
        EXPECT_EQ(data->range, 1);
        EXPECT_EQ(data->totalDistance, 0.0f) << "no distance kept";
    }
    open->returnStart = true;
    open->Calculate();
    ASSERT_NE(open->GetNodeData(Cell(3, 2)), nullptr);
    EXPECT_EQ(open->GetNodeData(Cell(3, 2))->range, 0);
    EXPECT_EQ(open->GetNodeData(Cell(4, 3))->parentData, open->GetNodeData(Cell(3, 2)).get());
    // A one-cell unit occupies what it reaches, the start included, in the order reached.
    EXPECT_EQ(open->GetAllNodes(), open->GetNodes());
    EXPECT_TRUE(open->ContainsAll(Cell(3, 2)));
    EXPECT_FALSE(open->ContainsAll(Cell(0, 0)));

    auto far = Flood(0, 0);
    far->distance = 3.0f;
    far->Calculate();
    EXPECT_TRUE(far->Contains(Cell(0, 3))) << "3 <= 3.01";
    EXPECT_NEAR(far->GetNodeData(Cell(0, 3))->totalDistance, 3.0f, 1e-5f);
    EXPECT_FALSE(far->Contains(Cell(2, 3))) << "2 x 1.414 + 1 = 3.83";
    ASSERT_TRUE(far->Contains(Cell(2, 1)));
    EXPECT_NEAR(far->GetNodeData(Cell(2, 1))->totalDistance, 2.4142136f, 1e-4f);
    EXPECT_FALSE(far->Contains(Cell(2, 2))) << "the pillar cuts the diagonal: 3.41 around it";
    for (const auto* data : far->GetNodesData()) EXPECT_LE(data->totalDistance, 3.01f);

    auto layered = Flood(0, 0);
    layered->range = 2;
    layered->Calculate();
    EXPECT_TRUE(layered->Contains(Cell(2, 1)) && layered->Contains(Cell(0, 2)) && layered->Contains(Cell(2, 0)));
    EXPECT_FALSE(layered->Contains(Cell(0, 3)));
    EXPECT_FALSE(layered->Contains(Cell(2, 2))) << "the third layer, around the pillar";
    for (const auto* data : layered->GetNodesData()) EXPECT_LE(data->range, 2);

    // Negative limits reach nothing beyond the start.
    auto none = Flood(3, 2);
    none->returnStart = true;
    none->range = -1;
    none->Calculate();
    EXPECT_EQ(Coordinates(none->GetNodes()), (Cells{{3, 2}}));
    none->range.reset();
    none->distance = -2.0f;
    none->Calculate();
    EXPECT_EQ(Coordinates(none->GetNodes()), (Cells{{3, 2}}));
}

// Several parents of one layer: the last one met with the smallest distance wins.
TEST_F(FloodTest, ParentsOfOneLayer)
{
    const struct {
        bool distance;
        std::pair<int, int> cell;
        std::pair<int, int> parent;
    } cases[] = {
        // (3, 4) is met from (3, 3) (2 long), then from (2, 3) and (4, 3) (2.83).
        {false, {3, 4}, {4, 3}},
        {true, {3, 4}, {3, 3}},
        // (4, 4): from (3, 3), then (4, 3), both 2.41.
        {false, {4, 4}, {4, 3}},
        {true, {4, 4}, {4, 3}},
    };
    for (const auto& c : cases) {
        auto flood = Flood(3, 2);
        if (c.distance) flood->distance = 10.0f;
        flood->range = 2;
        flood->Calculate();
        const auto data = flood->GetNodeData(Cell(c.cell.first, c.cell.second));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(std::pair(data->parent->x, data->parent->z), c.parent) << c.cell.first << ", " << c.cell.second;
        EXPECT_EQ(data->parentData, flood->GetNodeData(data->parent).get());
    }
    // A second run gives the same.
    auto flood = Flood(3, 2);
    flood->distance = 4.0f;
    flood->Calculate();
    const std::vector<GridNode*> first = flood->GetNodes();
    const auto kept = flood->GetNodeData(Cell(5, 4));
    flood->Calculate();
    EXPECT_EQ(flood->GetNodes(), first);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->node, Cell(5, 4)) << "data handed out outlives the run";
    // ... and the flood itself: later floods from elsewhere must not write over it.
    const GridNode* keptParent = kept->parent;
    const float keptDistance = kept->totalDistance;
    flood.reset();
    for (int run = 0; run < 3; ++run) {
        auto other = Flood(0, 0);
        other->distance = 8.0f;
        other->Calculate();
        ASSERT_TRUE(other->Contains(Cell(5, 4)));
    }
    EXPECT_EQ(kept->node, Cell(5, 4));
    EXPECT_EQ(kept->parent, keptParent);
    EXPECT_EQ(kept->totalDistance, keptDistance);
}

// The walkable predicate keeps the flood on open cells and, recognised by identity, turns the
// corner rule on.
TEST_F(FloodTest, WalkablePredicateTurnsTheCornerRuleOn)
{
    using Constraint = BFSGridNode::Constraint;
    const Constraint held = &BFSGridNodeUtils::ConstraintWalkable;
    const struct {
        const char* what;
        Constraint constraint;
        bool corner;
    } cases[] = {
        {"the function", &BFSGridNodeUtils::ConstraintWalkable, true},
        {"a copy of a held one", held, true},
        {"another function that says the same", [](GridNode* n) { return BFSGridNodeUtils::ConstraintWalkable(n); }, false},
    };
    for (const auto& c : cases) {
        auto flood = Flood(4, 1);
        flood->range = 1;
        flood->AddConstraint(c.constraint);
        EXPECT_EQ(flood->cutCorner, c.corner) << c.what;
        flood->Calculate();
        EXPECT_FALSE(flood->Contains(Cell(5, 1))) << c.what << ": not linked";
        EXPECT_EQ(flood->Contains(Cell(5, 2)), !c.corner) << c.what << ": diagonal past the closed block cell";
        EXPECT_EQ(flood->Contains(Cell(5, 0)), !c.corner) << c.what << ": (5, 0) does not link the block's cell";
        EXPECT_TRUE(flood->Contains(Cell(4, 0))) << c.what;
    }
    // Closed cells are left out.
    MakeWalkable(3, 3, false);
    auto flood = Flood(3, 2, 1, true);
    flood->range = 1;
    flood->Calculate();
    EXPECT_FALSE(flood->Contains(Cell(3, 3)));
    EXPECT_FALSE(flood->Contains(Cell(2, 3))) << "corner past (3, 3)";
    EXPECT_FALSE(flood->Contains(Cell(4, 3))) << "corner past (3, 3)";
    EXPECT_TRUE(flood->Contains(Cell(2, 1)));
}

// A flood of a kind that checks more than the corner rule keeps its own check for one-cell units.
// Actions: flood one layer from (3, 2) with the walkable predicate, refusing (2, 1) in the check.
// End: (2, 1) is left out, the corner rule still applies, the rest of the layer is reached.
TEST_F(FloodTest, ASubclassCheckIsAskedForOneCellUnits)
{
    struct Refusing : BFSGridNode {
        using BFSGridNode::BFSGridNode;
        GridNode* refused = nullptr;
        bool AdditionnalCheck(GridNode* parent, GridNode* node) override
        {
            return node != refused && BFSGridNode::AdditionnalCheck(parent, node);
        }
    };
    MakeWalkable(3, 3, false);
    Refusing flood(Cell(3, 2), 1, true);
    flood.refused = Cell(2, 1);
    flood.AddConstraint(&BFSGridNodeUtils::ConstraintWalkable);
    flood.range = 1;
    flood.Calculate();
    EXPECT_FALSE(flood.Contains(Cell(2, 1)));
    EXPECT_FALSE(flood.Contains(Cell(2, 3))) << "corner past (3, 3)";
    EXPECT_TRUE(flood.Contains(Cell(4, 1)));
}

// A 2 x 2 unit's flood.
// Actions: close a cell of the start's footprint, flood with the walkable predicate.
// End: reached anchors hang together, the footprint cells pass as super nodes, every reached
// footprint cell is listed and mapped to the first anchor covering it.
TEST_F(FloodTest, SizeTwoFootprints)
{
    MakeWalkable(4, 3, false);
    auto flood = Flood(3, 2, 2, true);
    flood->Calculate();
    EXPECT_EQ(Coordinates(std::vector<GridNode*>(flood->startGridNodes.begin(), flood->startGridNodes.end())),
              (Cells{{3, 2}, {4, 2}, {3, 3}, {4, 3}}));
    EXPECT_TRUE(flood->Contains(Cell(4, 3))) << "a closed cell of the start's footprint";
    EXPECT_TRUE(flood->Contains(Cell(4, 2)));
    for (GridNode* anchor : flood->GetNodes()) {
        if (!flood->startGridNodes.contains(anchor)) {
            EXPECT_TRUE(Hangs(*flood, anchor)) << anchor->ToString();
        }
    }
    const struct {
        int x, z;
        bool reached;
        const char* why;
    } cases[] = {
        {1, 1, false, "its top-right cell is cut off by the pillar"},
        {0, 4, false, "its right cell lies beyond the partition"},
        {4, 0, false, "its top-right cell is the block's"},
        {6, 2, false, "its right cell has no ground"},
        {2, 2, true, "open"},
        {0, 0, true, "open"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flood->Contains(Cell(c.x, c.z)), c.reached) << c.x << ", " << c.z << ": " << c.why;
    }

    std::vector<GridNode*> footprints;
    for (GridNode* anchor : flood->GetNodes()) {
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) footprints.push_back(Cell(anchor->x + i, anchor->z + j));
        }
    }
    EXPECT_EQ(Coordinates(flood->GetAllNodes()), Coordinates(footprints));
    EXPECT_EQ(flood->GetAllNodes().size(), Coordinates(footprints).size()) << "each cell once";
    // A cell only a footprint covers: the first anchor (in the order reached) covering it.
    for (GridNode* cell : flood->GetAllNodes()) {
        if (flood->Contains(cell)) continue;
        const auto data = flood->GetNodeData(cell);
        ASSERT_NE(data, nullptr) << cell->ToString();
        const auto* first = *std::find_if(flood->GetNodesData().begin(), flood->GetNodesData().end(), [&](const auto* d) {
            return std::find(d->nodes.begin(), d->nodes.end(), cell) != d->nodes.end();
        });
        EXPECT_EQ(data.get(), first);
        EXPECT_TRUE(cell->x - data->node->x <= 1 && cell->z - data->node->z <= 1);
    }
}

// Footprints of 3: the three cells next to the anchor keep the corner rule, each farther cell
// must be linked to the footprint cell one step nearer the anchor.
// Actions: flood a 3 x 3 unit and a 2 x 2 unit from the same cell.
// End: the 3 x 3 unit reaches anchors beyond its start, every one of them hanging together;
// (0, 2), whose farther cell (1, 4) lies beyond the partition, only for the 2 x 2 unit.
TEST_F(FloodTest, SizeThreeFootprintsHangTogether)
{
    auto large = Flood(2, 0, 3, true);
    large->Calculate();
    std::size_t beyond = 0;
    for (GridNode* anchor : large->GetNodes()) {
        if (large->startGridNodes.contains(anchor)) continue;
        ++beyond;
        EXPECT_TRUE(Hangs(*large, anchor)) << anchor->ToString();
    }
    EXPECT_GT(beyond, 3u);
    EXPECT_TRUE(large->Contains(Cell(0, 1)));
    EXPECT_FALSE(large->Contains(Cell(0, 2))) << "(1, 4) is not linked to (0, 4)";
    EXPECT_FALSE(large->Contains(Cell(5, 0))) << "the block's cell";
    EXPECT_FALSE(large->Contains(Cell(6, 0))) << "off the ground";

    auto small = Flood(2, 0, 2, true);
    small->Calculate();
    EXPECT_TRUE(small->Contains(Cell(0, 2)));
}

// Which neighbours a node offers, by algorithm.
TEST_F(FloodTest, AlgorithmsChooseTheNeighbours)
{
    using ALGO = BFSGridNode::ALGO;
    auto all = Flood(0, 4);
    all->range = 1;
    all->algorithm = ALGO::ALLAROUND;
    all->exceptedNodes.insert(Cell(1, 3));
    all->AddConstraint([](GridNode* n) { return n->x == 0 && n->z == 5; });
    all->Calculate();
    EXPECT_EQ(Coordinates(all->GetNodes()), (Cells{{1, 4}, {1, 5}, {0, 3}})) << "across the partition, filtered";

    auto around = Flood(0, 4);
    around->range = 1;
    around->Calculate();
    EXPECT_EQ(Coordinates(around->GetNodes()), (Cells{{0, 5}, {0, 3}, {1, 3}}));

    const struct {
        int x, z;
        const IGridNodeDirection* direction;
        std::vector<std::pair<int, int>> line;
    } lines[] = {
        {0, 1, &Square::right, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {0, 4, &Square::right, {}},
        {3, 0, &Square::top, {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}},
        {3, 0, nullptr, {}},
    };
    for (const auto& c : lines) {
        auto line = Flood(c.x, c.z);
        line->algorithm = ALGO::DIRECTION;
        line->algoDirection = c.direction;
        line->Calculate();
        std::vector<std::pair<int, int>> found;
        for (const GridNode* node : line->GetNodes()) found.emplace_back(node->x, node->z);
        EXPECT_EQ(found, c.line) << c.x << ", " << c.z;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(line->GetNodeData(line->GetNodes()[i])->range, static_cast<int>(i) + 1);
        }
    }

    // Values without a meaning of their own flood as AROUND.
    for (const ALGO algorithm : {ALGO::CROSS, ALGO::LINE, static_cast<ALGO>(9)}) {
        auto other = Flood(0, 4);
        other->range = 1;
        other->algorithm = algorithm;
        other->Calculate();
        EXPECT_EQ(other->GetNodes(), around->GetNodes());
    }
}

// A long corridor floods in a loop: one layer per cell, no stack growth.
TEST_F(FloodTest, LongCorridorFloodsWithoutNesting)
{
    const Grid corridor(1, 20000, glm::vec3(500.0f, 0.0f, 500.0f));
    BFSGridNode flood(corridor.GetNode(0, 0), 1, true);
    flood.Calculate();
    ASSERT_EQ(flood.GetNodes().size(), 19999u);
    EXPECT_EQ(flood.GetNodeData(corridor.GetNode(0, 19999))->range, 19999);
    EXPECT_EQ(flood.CurrentRange(), 20000);
}

TEST(BDFloodPathTest, FloodPathOnlyForFloods)
{
    BDFloodPath empty;
    EXPECT_EQ(empty.FloodPath(), nullptr);
    auto flood = std::make_shared<Brasswick::Engine::FloodPath>(glm::vec3(1.0f));
    const BDFloodPath held(flood);
    EXPECT_EQ(held.FloodPath(), flood);
    BDFloodPath plain;
    plain.FloodPath(std::make_shared<Brasswick::Engine::Path>());
    EXPECT_NE(plain.floodPath, nullptr);
    EXPECT_EQ(plain.FloodPath(), nullptr) << "a point-to-point path is no flood";

    const SharedBDFloodPath shared = held;
    EXPECT_EQ(shared.GetFloodPath(), flood);
    Brasswick::Engine::SharedVariableKinds kinds;
    EXPECT_TRUE(SharedBDFloodPath::Register(kinds));
    EXPECT_TRUE(kinds.Contains("SharedBDFloodPath"));
    std::string error;
    auto made = kinds.Create("SharedBDFloodPath", "Flood", nullptr, error);
    ASSERT_NE(dynamic_cast<SharedBDFloodPath*>(made.get()), nullptr) << error;
    EXPECT_EQ(dynamic_cast<SharedBDFloodPath*>(made->Clone().get())->GetFloodPath(), nullptr);
}

} // namespace
