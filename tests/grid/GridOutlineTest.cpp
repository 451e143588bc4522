/*
 * Checks which border pieces GridBorderOutsideOutline produces for sets of grid cells, and where
 * GridBorderLine3 puts the two end points of a piece. Describe turns the produced lines into short
 * strings for comparison with expected lists, while ExpectOrder checks the sequence separately, so
 * that a set's iteration order does not matter. The cell sets hold pointers to nodes of the
 * fixture's grid, so sets and outlines must not be used beyond the test that made them. The hashes
 * that exclude pieces come from the same function on both sides, GetCustomHashCode, which is why
 * its uniqueness is tested here as well.
 */
#include "grid/Grid.h"
#include "grid/GridBorderLine3.h"
#include "grid/GridBorderOutsideOutline.h"
#include "grid/GridNode.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace GridOutlineTestFile {

using namespace Cindral::Dungeon::Grids;
using POSITION = GridBorderLine3::POSITION;
using Cells = std::unordered_set<GridNode*>;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

const char* NameOf(POSITION position)
{
    switch (position) {
    case POSITION::LEFT: return "LEFT";
    case POSITION::TOP: return "TOP";
    case POSITION::RIGHT: return "RIGHT";
    case POSITION::BOTTOM: return "BOTTOM";
    }
    // Reached only by a value that is none of the four sides; without it the function would end
    // without returning.
    return "?";
}

// "x,z SIDE" for each piece, in the order produced.
std::vector<std::string> Describe(const std::vector<GridBorderLine3>& lines)
{
    std::vector<std::string> out;
    for (const GridBorderLine3& line : lines) {
        out.push_back(std::to_string(line.gridNode->x) + "," + std::to_string(line.gridNode->z) + " " + NameOf(line.position));
    }
    return out;
}

// Each cell's pieces come together, in the order TOP, RIGHT, LEFT, BOTTOM, and every available
// cell's pieces come before any additional cell's.
void ExpectOrder(const std::vector<GridBorderLine3>& lines, const Cells& additional)
{
    // The ranks are spelled out so that the check does not depend on the enumerators' numeric
    // values.
    const std::map<POSITION, int> rank{{POSITION::TOP, 0}, {POSITION::RIGHT, 1}, {POSITION::LEFT, 2}, {POSITION::BOTTOM, 3}};
    std::set<const GridNode*> finished;
    bool inAdditional = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const GridNode* cell = lines[i].gridNode;
        const bool sameCell = i > 0 && lines[i - 1].gridNode == cell;
        if (sameCell) {
            // Strictly less, so a repeated side fails too, while a gap is fine: TOP then LEFT is 0
            // < 2 with RIGHT missing.
            EXPECT_LT(rank.at(lines[i - 1].position), rank.at(lines[i].position)) << "piece " << i;
            continue;
        }
        // A cell counts as finished once another cell follows it. If it turns up again later, its
        // pieces were split and the next check fails.
        if (i > 0) finished.insert(lines[i - 1].gridNode);
        EXPECT_FALSE(finished.contains(cell)) << "a cell's pieces are split, piece " << i;
        // The set's key type is a non-const pointer, so the lookup needs the cast; the node is not
        // changed.
        const bool additionalCell = additional.contains(const_cast<GridNode*>(cell));
        EXPECT_FALSE(inAdditional && !additionalCell) << "an available cell after an additional one, piece " << i;
        // Once true this stays true, so one additional cell is enough to make any later available
        // cell an error.
        inAdditional = inAdditional || additionalCell;
    }
}

// gtest builds a new fixture for every test, so a slope written to a node in one test does not
// reach another.
class GridOutlineTest : public ::testing::Test {
protected:
    // Cells at height 2, 1 unit wide, cell (x, z) at (x, 2, z).
    Grid grid{10, 10, glm::vec3(0.0f, 2.0f, 0.0f)};

    // Duplicates collapse, and the set is keyed by pointer, so its iteration order says nothing
    // about the order of the coordinates given.
    Cells Of(std::initializer_list<std::pair<int, int>> coordinates)
    {
        Cells cells;
        for (const auto& [x, z] : coordinates) cells.insert(grid.GetNode(x, z));
        return cells;
    }
    // Names a piece by its hash without building a line, as the exclusion cases need.
    int Hash(int x, int z, POSITION position) { return GridBorderLine3::GetCustomHashCode(*grid.GetNode(x, z), position); }
};

TEST_F(GridOutlineTest, ASingleCellGivesItsFourSidesInOrder)
{
    const Cells one = Of({{0, 0}});
    const GridBorderOutsideOutline outline(&one, nullptr, 0.0f, false, nullptr);
    // LEFT and BOTTOM of cell (0, 0) face x = -1 and z = -1, outside the grid, and must still be
    // drawn. With a single cell the order is fixed, so an ordered match is possible.
    EXPECT_THAT(Describe(outline.GetLines()), ElementsAre("0,0 TOP", "0,0 RIGHT", "0,0 LEFT", "0,0 BOTTOM"))
        << "a cell on the grid's edge has no neighbour past it";
}

TEST_F(GridOutlineTest, OnlySidesTouchingNoCellOfTheSetArePieces)
{
    struct Case {
        const char* what;
        Cells available;
        Cells additional;
        std::vector<int> excluded;
        std::vector<std::string> pieces;
    };
    // TOP faces z + 1 and RIGHT faces x + 1. For (2,2) and (2,3) the shared side is TOP of the
    // first and BOTTOM of the second, so both pieces go and 8 sides become 6.
    const std::vector<Case> cases{
        {"two along x share a side", Of({{2, 2}, {3, 2}}), {}, {},
         {"2,2 TOP", "2,2 LEFT", "2,2 BOTTOM", "3,2 TOP", "3,2 RIGHT", "3,2 BOTTOM"}},
        {"two along z share a side", Of({{2, 2}, {2, 3}}), {}, {},
         {"2,2 RIGHT", "2,2 LEFT", "2,2 BOTTOM", "2,3 TOP", "2,3 RIGHT", "2,3 LEFT"}},
        {"diagonal cells are no neighbours", Of({{2, 2}, {3, 3}}), {}, {},
         {"2,2 TOP", "2,2 RIGHT", "2,2 LEFT", "2,2 BOTTOM", "3,3 TOP", "3,3 RIGHT", "3,3 LEFT", "3,3 BOTTOM"}},
        {"an additional cell counts as a neighbour and is drawn", Of({{2, 2}}), Of({{3, 2}}), {},
         {"2,2 TOP", "2,2 LEFT", "2,2 BOTTOM", "3,2 TOP", "3,2 RIGHT", "3,2 BOTTOM"}},
        {"an excluded hash drops only its piece", Of({{2, 2}}), {}, {Hash(2, 2, POSITION::RIGHT)},
         {"2,2 TOP", "2,2 LEFT", "2,2 BOTTOM"}},
        {"a neighbour's excluded side is not this cell's", Of({{2, 2}}), {},
         {Hash(2, 3, POSITION::LEFT), Hash(2, 3, POSITION::BOTTOM), Hash(3, 2, POSITION::LEFT), Hash(2, 1, POSITION::TOP)},
         {"2,2 TOP", "2,2 RIGHT", "2,2 LEFT", "2,2 BOTTOM"}},
        {"an L of three", Of({{2, 2}, {3, 2}, {3, 3}}), {}, {},
         {"2,2 TOP", "2,2 LEFT", "2,2 BOTTOM", "3,2 RIGHT", "3,2 BOTTOM", "3,3 TOP", "3,3 RIGHT", "3,3 LEFT"}},
        {"empty sets", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unordered_set<int> excluded(c.excluded.begin(), c.excluded.end());
        const GridBorderOutsideOutline outline(&c.available, &c.additional, 0.0f, false, &excluded);
        // Unordered, because the order of the cells follows the pointer set; the order that is
        // guaranteed is checked on the next line.
        EXPECT_THAT(Describe(outline.GetLines()), UnorderedElementsAreArray(c.pieces));
        ExpectOrder(outline.GetLines(), c.additional);
    }
    const GridBorderOutsideOutline none(nullptr, nullptr, 0.0f, true, nullptr);
    EXPECT_TRUE(none.GetLines().empty()) << "null sets are empty ones";
}

// The move preparation draws the wider range without the free range's pieces.
// Actions: outline the free range, collect its hashes, outline the wider range excluding them.
// End: the wider outline holds only the pieces the first one did not draw.
TEST_F(GridOutlineTest, ExcludingAnOutlinesHashesDrawsAWiderRangeWithoutRepeats)
{
    const Cells free = Of({{4, 4}, {5, 4}});
    const GridBorderOutsideOutline first(&free, nullptr, 0.0f, false, nullptr);
    std::unordered_set<int> drawn;
    for (const GridBorderLine3& line : first.GetLines()) drawn.insert(line.GetCustomHashCode());
    // Two neighbours give 6 pieces and must give 6 hashes. A collision would make the second
    // outline drop a piece that was never drawn.
    EXPECT_EQ(drawn.size(), first.GetLines().size());

    // The full outline of these four cells has 10 pieces. Four of them, LEFT and BOTTOM of (4,4)
    // and TOP and BOTTOM of (5,4), are already drawn, which leaves 6.
    const Cells wider = Of({{4, 4}, {5, 4}, {6, 4}, {4, 5}});
    const GridBorderOutsideOutline second(&wider, nullptr, 0.0f, false, &drawn);
    EXPECT_THAT(Describe(second.GetLines()),
                UnorderedElementsAreArray({"6,4 TOP", "6,4 RIGHT", "6,4 BOTTOM", "4,5 TOP", "4,5 RIGHT", "4,5 LEFT"}));

    // A set shrinks on any collision, so 100 cells with 4 sides must leave 400 entries.
    std::set<int> all;
    for (const auto& cell : grid.GetNodes()) {
        for (POSITION side : {POSITION::LEFT, POSITION::TOP, POSITION::RIGHT, POSITION::BOTTOM}) {
            all.insert(GridBorderLine3::GetCustomHashCode(*cell, side));
        }
    }
    EXPECT_EQ(all.size(), 4u * grid.GetNodes().size()) << "no two pieces of a grid share a hash";
}

TEST_F(GridOutlineTest, CheckGridNodeAddsTheSidesOfOneMoreCell)
{
    const Cells one = Of({{2, 2}});
    GridBorderOutsideOutline outline(&one, nullptr, 0.0f, false, nullptr);
    // The added cell omits its LEFT side because (2,2) is in the set, but RIGHT of (2,2) stays
    // although (3,2) now lies beyond it: pieces already made are not revisited.
    outline.CheckGridNode(grid.GetNode(3, 2));
    EXPECT_THAT(Describe(outline.GetLines()), ElementsAre("2,2 TOP", "2,2 RIGHT", "2,2 LEFT", "2,2 BOTTOM", "3,2 TOP",
                                                          "3,2 RIGHT", "3,2 BOTTOM"));
}

// End points, clockwise seen from above, on a cell at (2, 2, 2) with yOffset 0.1, for slopes
// about x, about z, about both (x wins) and about y (flat).
TEST_F(GridOutlineTest, EndPointsRunClockwiseAndFollowTheSlope)
{
    // Cell height 2 plus the offset 0.1.
    const float Y = 2.1f;
    // A side lies half a cell from the centre, so a slope moves it by 0.5 * tan(angle): about
    // 0.289 for 30 degrees and 0.5 for 45. The factor converts degrees to radians.
    const float a = 0.5f * std::tan(30.0f * 0.017453292f);
    struct Case {
        const char* what;
        glm::vec3 slope;
        // LEFT, TOP, RIGHT, BOTTOM: first and second height.
        float heights[4][2];
    };
    // A positive slope about x lowers the edge at z = 2.5 and raises the one at z = 1.5; a
    // positive slope about z raises the edge at x = 2.5.
    const Case cases[] = {
        {"flat", {0, 0, 0}, {{Y, Y}, {Y, Y}, {Y, Y}, {Y, Y}}},
        {"45 about x", {45, 0, 0}, {{Y + 0.5f, Y - 0.5f}, {Y - 0.5f, Y - 0.5f}, {Y - 0.5f, Y + 0.5f}, {Y + 0.5f, Y + 0.5f}}},
        {"30 about z", {0, 0, 30}, {{Y - a, Y - a}, {Y - a, Y + a}, {Y + a, Y + a}, {Y + a, Y - a}}},
        {"about x wins over z", {45, 0, 30}, {{Y + 0.5f, Y - 0.5f}, {Y - 0.5f, Y - 0.5f}, {Y - 0.5f, Y + 0.5f}, {Y + 0.5f, Y + 0.5f}}},
        {"about y stays flat", {0, 60, 0}, {{Y, Y}, {Y, Y}, {Y, Y}, {Y, Y}}},
    };
    GridNode* cell = grid.GetNode(2, 2);
    // The second component of these vectors is the world z, which is why ends[end].y is compared
    // with points[end].z below.
    const std::pair<POSITION, std::pair<glm::vec2, glm::vec2>> corners[] = {
        {POSITION::LEFT, {{1.5f, 1.5f}, {1.5f, 2.5f}}},
        {POSITION::TOP, {{1.5f, 2.5f}, {2.5f, 2.5f}}},
        {POSITION::RIGHT, {{2.5f, 2.5f}, {2.5f, 1.5f}}},
        {POSITION::BOTTOM, {{2.5f, 1.5f}, {1.5f, 1.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same node serves every case, so its slope must be replaced before the line and the
        // outline are built.
        cell->slope = c.slope;
        for (int side = 0; side < 4; ++side) {
            const auto& [position, xz] = corners[side];
            SCOPED_TRACE(NameOf(position));
            const GridBorderLine3 line(cell, position, 0.1f);
            const auto& points = line.GetPoints();
            const glm::vec2 ends[2] = {xz.first, xz.second};
            for (int end = 0; end < 2; ++end) {
                EXPECT_NEAR(points[end].x, ends[end].x, 1e-5f);
                EXPECT_NEAR(points[end].z, ends[end].y, 1e-5f);
                EXPECT_NEAR(points[end].y, c.heights[side][end], 1e-5f);
            }
        }
        // Going round, each piece starts where the previous one ended: the drawn border is closed.
        const Cells one{cell};
        const GridBorderOutsideOutline outline(&one, nullptr, 0.1f, false, nullptr);
        // The outline yields TOP, RIGHT, LEFT, BOTTOM, which is not the way round the cell, so the
        // pieces are looked up by side.
        std::map<POSITION, const GridBorderLine3*> bySide;
        for (const GridBorderLine3& line : outline.GetLines()) bySide[line.position] = &line;
        const POSITION round[] = {POSITION::LEFT, POSITION::TOP, POSITION::RIGHT, POSITION::BOTTOM};
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 end = bySide.at(round[i])->GetPoints()[1];
            // The modulo joins BOTTOM back to LEFT, whose first point is the corner (1.5, 1.5)
            // where BOTTOM ends.
            const glm::vec3 next = bySide.at(round[(i + 1) % 4])->GetPoints()[0];
            EXPECT_NEAR(glm::distance(end, next), 0.0f, 1e-5f) << NameOf(round[i]);
        }
    }
}

} // namespace
