/*
 * Runs whole room-graph generations on a seeded random source and checks the finished graph, then
 * drives single steps on hand-placed cells and vertices. The seeded tests put a ScopedRandom in
 * place before the generator draws, so that the draws made while RunToEnd steps it along are
 * repeatable and counted. Those counts show which steps ran and how many times, which the result
 * alone can't tell. Broken judges a finished generation as a whole for the sweep over modes and
 * room counts. Where a test places the cells or sets the graph itself, the expected result can be
 * worked out by hand.
 */
#include "RoomGraphRun.h"

#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DelaunayGeneration.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/LineIntersector.h"
#include "framework/DelaunayDungeon/Prims.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "framework/Utils/RecordingRandom.h"
#include "platform/core/Random.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Brasswick::DelaunayDungeon {
namespace {

using Testing::ConnectionPairs;
using Testing::RunToEnd;
using Utils::Testing::ScopedRandom;
using ::testing::ElementsAre;

// Holds plain values and no pointers into the generator, so a layout stays usable after Generate
// has destroyed the generator, and two layouts can be compared with ==.
struct Layout {
    std::vector<glm::vec2> centres;
    std::vector<std::pair<int, int>> connections;
    int draws = 0;
    int attempts = 0;
};

// The random source is set up before the generator so that the whole run draws from it. Failure is
// checked with EXPECT because gtest's ASSERT macros need a function returning void; a failed run
// therefore still hands back whatever it holds.
Layout Generate(std::uint32_t seed, int rooms, bool straightLine = false)
{
    ScopedRandom random(seed);
    // Five-unit rooms and no filler cells: the third argument is the filler count and the fourth
    // the filler side, as the scatter test below shows with 2 and 2.
    DelaunayGeneration generation(rooms, 5, 0, 1, straightLine);
    RunToEnd(generation.StartGeneration(0));
    EXPECT_FALSE(generation.HasFailed()) << generation.GetError();
    return {Testing::Centres(generation), ConnectionPairs(generation), random.Draws(), generation.GetAttempts()};
}

TEST(DelaunayGenerationTest, OneSeedGivesOneLayout)
{
    const Layout first = Generate(8288, 6);
    const Layout second = Generate(8288, 6);
    ASSERT_EQ(first.centres.size(), 6u);
    EXPECT_EQ(first.centres, second.centres);
    EXPECT_EQ(first.connections, second.connections) << "same pairs in the same enumeration order";
    // Joining six rooms takes at least five connections; the extra step may add more, so this is a
    // lower bound and not an exact count.
    EXPECT_GE(first.connections.size(), 5u);
    EXPECT_NE(Generate(8289, 6).centres, first.centres) << "another seed, another layout";
}

// Checks every invariant of a finished generation; returns a text naming the first one broken.
std::string Broken(const DelaunayGeneration& generation, int rooms, bool straightLine)
{
    const auto& cells = generation.GetCells();
    for (const auto& cell : cells) {
        // Exact comparison is right here because a whole float equals its own rounding. A centre
        // at 2.5 would round to 3 and be reported; how halves are snapped is checked separately
        // below.
        if (cell->position.x != std::round(cell->position.x) || cell->position.y != std::round(cell->position.y)) {
            return "centre not whole: " + cell->ToString();
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const glm::vec2 d = cells[i]->position - cells[j]->position;
            // The 5 is the room side used by the sweep, so both must change together. Rooms
            // overlap when their centres are closer than a side on both axes: an offset of (4, 4)
            // is refused, while (4, 7) and (5, 0) pass because sharing a border is allowed.
            if (std::abs(d.x) < 5.0f && std::abs(d.y) < 5.0f) return "rooms overlap: " + cells[i]->ToString() + cells[j]->ToString();
            // The snapped boxes are 4.9 wide, so centres 5 apart leave a gap of 0.1. Without that
            // gap, neighbours sharing a border would be reported, since touching boxes count as
            // overlapping.
            if (cells[i]->Contains(cells[j]->bounds)) return "snapped boxes overlap";
        }
    }
    const auto& vertices = generation.GetVertices();
    // This also protects the walk below, which reads the first vertex: with at least two rooms
    // asked for, a matching count means the list isn't empty.
    if (static_cast<int>(vertices.size()) != rooms) return "vertex count";
    // Sides read from the result itself, and each vertex's own list agreeing with it.
    for (const auto& vertex : vertices) {
        std::set<Vertex::DIRECTION> sides;
        std::set<const Edge*> touching;
        for (const auto& edge : generation.GetConnectedEdges()) {
            if (!edge->edgeContainsVertex(vertex.get())) continue;
            // The insert reports false when the side is already in the set, so a second connection
            // leaving by the same side of this vertex is caught, whichever end it was made from.
            if (!sides.insert(edge->GetEdgeDirection(vertex.get())).second) return "two connections on one side";
            touching.insert(edge.get());
        }
        std::set<const Edge*> listed;
        for (const auto& edge : vertex->GetEdges()) listed.insert(edge.get());
        // The sizes are compared as well because the set folds repeats: an edge listed twice in a
        // vertex's own list would otherwise look the same as one listed once.
        if (listed != touching || vertex->GetEdges().size() != listed.size()) return "vertex edge list out of step";
    }
    // Reachability by a plain walk over the result's connections.
    std::set<const Vertex*> reached{vertices.front().get()};
    // Repeats passes over the connections until one adds nothing, so their order doesn't matter.
    // Starting from room 0 with connections 1-2 then 0-1, the first pass skips 1-2 and reaches 1,
    // the second reaches 2, and the third changes nothing and ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& edge : generation.GetConnectedEdges()) {
            const bool a = reached.count(edge->GetNode0()) != 0, b = reached.count(edge->GetNode1()) != 0;
            if (a != b) {
                reached.insert(edge->GetNode0());
                reached.insert(edge->GetNode1());
                grew = true;
            }
        }
    }
    if (static_cast<int>(reached.size()) != rooms) return "not connected";
    const auto& edges = generation.GetConnectedEdges();
    if (straightLine) {
        // Everything is already known to be reachable, so rooms - 1 connections leave no room for
        // a loop: 6 rooms take exactly 5. The straight-line mode returns from this branch, so its
        // result isn't held to the duplicate and crossing checks below.
        if (static_cast<int>(edges.size()) != rooms - 1) return "not a chain";
        if (!generation.GetAdditionalEdgesPerRun().empty()) return "extra step ran in the straight-line mode";
        return {};
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            // The duplicate check has to stand on its own: two connections with a common end don't
            // count as crossing, so the same pair joined twice would pass the test after it. The
            // comparison ignores which end comes first.
            if (edges[i]->checkSame(*edges[j])) return "duplicate connection";
            if (LineIntersector::FasterLineSegmentIntersection(
                    edges[i]->GetNode0()->GetPosition(), edges[i]->GetNode1()->GetPosition(),
                    edges[j]->GetNode0()->GetPosition(), edges[j]->GetNode1()->GetPosition())) {
                return "connections cross";
            }
        }
    }
    const auto& runs = generation.GetAdditionalEdgesPerRun();
    if (static_cast<int>(runs.size()) != generation.GetAttempts()) return "extra step not run once per attempt";
    for (int added : runs) {
        // Integer division sets the cap per run, not per generation: 2 and 3 rooms allow one extra
        // connection, 15 rooms allow seven.
        if (added > rooms / 2) return "too many extra connections in one run";
    }
    return {};
}

// One case per mode and room count, so the sweep's cases run side by side under CTest.
class DelaunayGenerationSweepTest : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(DelaunayGenerationSweepTest, EveryLayoutKeepsTheInvariants)
{
    const auto [straightLine, rooms] = GetParam();
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // A fresh source per seed keeps the runs independent, so a seed named in a failure message
        // can be run alone and gives the same layout.
        ScopedRandom random(seed);
        DelaunayGeneration generation(rooms, 5, 0, 1, straightLine);
        RunToEnd(generation.StartGeneration(0));
        ASSERT_FALSE(generation.HasFailed()) << generation.GetError();
        const std::string broken = Broken(generation, rooms, straightLine);
        ASSERT_EQ(broken, "") << rooms << " rooms, seed " << seed << (straightLine ? ", straight line" : "");
    }
}

// Two modes times five room counts make ten cases of 200 seeds each. The lambda builds names such
// as StraightLine10Rooms; gtest requires them to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(ModesAndRoomCounts, DelaunayGenerationSweepTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(2, 3, 6, 10, 15)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "StraightLine" : "Ordinary") +
                                    std::to_string(std::get<1>(info.param)) + "Rooms";
                         });

TEST(DelaunayGenerationTest, FewerThanTwoRoomsFailAtOnceInTheOrdinaryMode)
{
    for (int rooms : {0, 1}) {
        LogCapture log;
        ScopedRandom random(5);
        DelaunayGeneration generation(rooms, 5, 0, 1, false);
        RunToEnd(generation.StartGeneration(0));
        EXPECT_TRUE(generation.HasFailed());
        // Zero draws show that the request is turned down before the scatter, which would already
        // draw for a single cell.
        EXPECT_EQ(random.Draws(), 0);
        EXPECT_EQ(log.Count(Engine::LogType::Error, {"at least 2 rooms"}), 1) << rooms;
    }
}

TEST(DelaunayGenerationTest, CellsThatCannotPartEndInAFailureNamingSeedRoomsAndAttempts)
{
    // Rooms of side 0 all land on the origin, where no push can part them.
    // Run the whole generation.
    // Every attempt stops at the pass cap; past the attempt cap the generation has failed.
    LogCapture log;
    ScopedRandom random(77);
    DelaunayGeneration generation(2, 0, 0, 1, false);
    generation.SetSeed(77);
    RunToEnd(generation.StartGeneration(0));
    EXPECT_TRUE(generation.HasFailed());
    EXPECT_EQ(generation.GetAttempts(), DelaunayGeneration::kMaxAttempts);
    // Two cells take two coordinates each and the shuffle takes one draw per cell, so an attempt
    // costs 6 draws, or 1200 over 200 attempts. A larger count would mean that some attempt got
    // past the separation to the insertions or the tree.
    EXPECT_EQ(random.Draws(), DelaunayGeneration::kMaxAttempts * (2 * 2 + 2)) << "scatter and shuffle only";
    EXPECT_TRUE(generation.GetAdditionalEdgesPerRun().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"seed 77", "2 rooms", "200 attempts"}), 1);
}

// An ask far beyond any map: a thousand rooms.
// Run the whole generation.
// It gives up on its work bound within its first attempt, saying so, instead of pushing a
// thousand cells apart for minutes.
TEST(DelaunayGenerationTest, AHugeAskEndsOnTheWorkBoundNotAfterMinutes)
{
    LogCapture log;
    ScopedRandom random(9);
    DelaunayGeneration generation(1000, 5, 0, 1, false);
    generation.SetSeed(9);
    RunToEnd(generation.StartGeneration(0));
    EXPECT_TRUE(generation.HasFailed());
    // Tells this failure apart from running out of attempts, which also sets HasFailed. The work
    // count may reach the bound but not pass it.
    EXPECT_TRUE(generation.IsOutOfWork());
    EXPECT_LE(generation.GetWork(), DelaunayGeneration::kMaxWork);
    EXPECT_EQ(generation.GetAttempts(), 1);
    EXPECT_NE(generation.GetError().find("out of work"), std::string::npos) << generation.GetError();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"seed 9", "1000 rooms"}), 1);
}

// A generator whose cells stand where a fixture puts them.
struct PlacedCells {
    // Index i matches centres[i] because the cells are still in creation order. GenerateCells
    // shuffles that list and scatters the cells anew, so it must not be called on a fixture whose
    // positions matter.
    PlacedCells(std::vector<glm::vec2> centres, bool straightLine)
        : generation(static_cast<int>(centres.size()), 5, 0, 1, straightLine)
    {
        for (std::size_t i = 0; i < centres.size(); ++i) {
            generation.GetAllCells()[i]->UpdatePosition(centres[i].x, centres[i].y, 5.0f, 5.0f);
        }
    }
    // Moves the cells one after the other in list order, so a later cell meets the earlier ones
    // where they stand after their own move.
    void Pass(bool straightLine)
    {
        for (const auto& cell : generation.GetAllCells()) cell->Move(straightLine);
    }
    glm::vec2 At(std::size_t i) const { return generation.GetAllCells()[i]->position; }
    DelaunayGeneration generation;
};

TEST(DelaunayGenerationTest, SeparationPushesOneUnitOutwardPerPass)
{
    PlacedCells apart({{-1, 0}, {1, 0}}, false);
    apart.Pass(false);
    EXPECT_EQ(apart.At(0), glm::vec2(-2, 0));
    EXPECT_EQ(apart.At(1), glm::vec2(2, 0));
    // Cell 0 steps from -2 to -3, which leaves the centres at -3 and 2, exactly one side apart.
    // Cell 1 still moves to 3, because boxes that merely touch count as overlapping.
    apart.Pass(false);
    EXPECT_EQ(apart.At(0), glm::vec2(-3, 0));
    EXPECT_EQ(apart.At(1), glm::vec2(3, 0)) << "touching boxes still overlap";

    PlacedCells inward({{1, 0}, {3, 0}}, false);
    // Cell 0 would have to go from 1 to 0 to get away from its neighbour, and a push toward the
    // origin is dropped. The whole separation falls to cell 1, which goes from 3 to 4.
    inward.Pass(false);
    EXPECT_EQ(inward.At(0), glm::vec2(1, 0)) << "its only push leads toward the origin side";
    EXPECT_EQ(inward.At(1), glm::vec2(4, 0));

    // The first two cells are 3.5 apart in x and 0.75 in y, so they overlap; the third starts
    // clear of both. In the straight-line mode cells part along y alone, so the x values must come
    // through unchanged. That -1.5 and 0.5 survive also shows that separation doesn't snap.
    PlacedCells line({{-1.5f, 0.25f}, {2.0f, -0.5f}, {0.5f, 9.0f}}, true);
    Testing::RunToEnd(line.generation.MoveCells(0));
    EXPECT_TRUE(line.generation.IsAttemptValid());
    EXPECT_EQ(line.At(0).x, -1.5f);
    EXPECT_EQ(line.At(1).x, 2.0f);
    EXPECT_EQ(line.At(2).x, 0.5f);
    EXPECT_NE(line.At(0).y, 0.25f);
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            EXPECT_FALSE(line.generation.GetAllCells()[i]->Contains(line.generation.GetAllCells()[j]->bounds));
        }
    }
}

TEST(DelaunayGenerationTest, SnappingRoundsHalvesToEvenAndShrinksTheBox)
{
    struct Case {
        float from, to;
    };
    // Each value is used for x and its negative for y, so a case covers both signs. The halves
    // tell the rounding rules apart: 2.5 goes to 2 and 3.5 to 4, where std::round would turn 2.5
    // into 3.
    for (const Case& c : std::vector<Case>{{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.4f, 2}, {-0.6f, -1}}) {
        Cell cell(nullptr, {c.from, -c.from}, 5, 5);
        cell.RoundPosition();
        EXPECT_EQ(cell.position, glm::vec2(c.to, -c.to)) << c.from;
        EXPECT_FLOAT_EQ(cell.bounds.Size().x, 4.9f);
        EXPECT_FLOAT_EQ(cell.bounds.Size().y, 4.9f);
        // Only the box shrinks; the cell's nominal size stays at the full side.
        EXPECT_EQ(cell.sizeX, 5);
    }
}

TEST(DelaunayGenerationTest, ScatterDrawsXThenYRoomsThenFillersThenShuffles)
{
    ScopedRandom random(31);
    DelaunayGeneration generation(3, 5, 2, 2, false);
    // Copied before GenerateCells, which reorders the generator's own list; the copy keeps the
    // creation order that the replay below relies on.
    const auto creation = generation.GetAllCells();
    generation.GenerateCells();
    EXPECT_EQ(random.Draws(), 5 * 2 + 5);

    // Starts the same seed again, so the draws below repeat those of GenerateCells one for one.
    // They must be made in the same order and with the same bounds, or every later value shifts.
    ScopedRandom replay(31);
    std::vector<Cell*> order;
    for (const auto& cell : creation) order.push_back(cell.get());
    for (std::size_t i = 0; i < creation.size(); ++i) {
        // x and y are drawn in separate statements because C++ leaves the order of evaluating
        // function arguments open; drawing both inside the vec2 call could swap them.
        const float x = Engine::Random::Range(-5.0f, 5.0f);
        const float y = Engine::Random::Range(-5.0f, 5.0f);
        EXPECT_EQ(creation[i]->position, glm::vec2(x, y)) << i;
        EXPECT_FLOAT_EQ(creation[i]->bounds.Size().x, i < 3 ? 5.0f : 2.0f);
    }
    // Swaps position i with one at or after it. The last step draws too, although it can only swap
    // the last cell with itself, which is why five cells cost five shuffle draws and not four.
    for (int i = 0; i < 5; ++i) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(Engine::Random::Range(i, 5))]);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(generation.GetAllCells()[i].get(), order[i]);
    ASSERT_EQ(generation.GetCells().size(), 3u);
    EXPECT_EQ(generation.GetCells()[0], creation[0]) << "the room list keeps its order";
}

TEST(DelaunayGenerationTest, DrawCountsFollowTheStepsOfEachAttempt)
{
    // Per attempt: 3 per cell, one per inserted vertex and one tree start; then one per vertex
    // for each run of the extra step, which runs once per attempt. Straight lines draw only
    // in the scatter.
    for (int rooms : {3, 6, 10}) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            ScopedRandom random(seed);
            DelaunayGeneration generation(rooms, 5, 1, 2, false);
            RunToEnd(generation.StartGeneration(0));
            const int cells = rooms + 1;
            const int attempts = generation.GetAttempts();
            // With 3 rooms and one filler, an attempt costs 12 draws for the cells, 3 insertions
            // and 1 tree start, plus 3 for its run of the extra step: 19 in all. The formula needs
            // attempts that get as far as the tree; one that stops after the insertions draws no
            // tree start, as the restart test below counts.
            EXPECT_EQ(random.Draws(), attempts * (3 * cells + rooms + 1) + attempts * rooms) << rooms << " " << seed;

            ScopedRandom line(seed);
            DelaunayGeneration straight(rooms, 5, 1, 2, true);
            RunToEnd(straight.StartGeneration(0));
            EXPECT_EQ(line.Draws(), straight.GetAttempts() * 3 * cells) << rooms << " " << seed;
        }
    }
}

TEST(DelaunayGenerationTest, ARestartRunsTheExtraStepOncePerAttemptOnTheFinalGraph)
{
    // Rooms of side 150 whose first attempt leaves a centre outside the enclosing triangle.
    // Generate, counting the draws of each step.
    // The first attempt stops after the insertions; the extra step runs twice after the second.
    std::uint32_t seed = 0;
    // Looks for the first seed that restarts exactly once and then succeeds. The search begins at
    // 1 so that 0 can stand for none found.
    for (std::uint32_t s = 1; s < 500 && seed == 0; ++s) {
        ScopedRandom random(s);
        DelaunayGeneration generation(3, 150, 0, 1, false);
        RunToEnd(generation.StartGeneration(0));
        if (generation.GetAttempts() == 2 && !generation.HasFailed()) seed = s;
    }
    ASSERT_NE(seed, 0u) << "no seed among the first 500 restarts once";
    ScopedRandom random(seed);
    DelaunayGeneration generation(3, 150, 0, 1, false);
    RunToEnd(generation.StartGeneration(0));
    ASSERT_EQ(generation.GetAttempts(), 2);
    EXPECT_EQ(generation.GetAdditionalEdgesPerRun().size(), 2u);
    // Scatter, shuffle and insertions twice, one tree start, then one shuffle per extra run.
    EXPECT_EQ(random.Draws(), 2 * (3 * 3 + 3) + 1 + 2 * 3);
    // Three rooms form only three pairs, and the tree already uses two of them, so a second run
    // has nothing left to add.
    EXPECT_EQ(generation.GetAdditionalEdgesPerRun()[1], 0) << "the first run already took the one extra";
    std::set<const Vertex*> ends;
    for (const auto& edge : generation.GetConnectedEdges()) {
        for (const Vertex* end : {edge->GetNode0(), edge->GetNode1()}) {
            EXPECT_TRUE(std::any_of(generation.GetVertices().begin(), generation.GetVertices().end(),
                                    [end](const auto& v) { return v.get() == end; }))
                << "every connection joins vertices of the final attempt";
        }
    }
}

TEST(DelaunayGenerationTest, StraightLineChainsFromTheFarthestRoomInDistanceOrder)
{
    for (std::uint32_t seed : {3u, 17u, 256u, 8288u}) {
        ScopedRandom random(seed);
        DelaunayGeneration generation(6, 5, 0, 1, true);
        RunToEnd(generation.StartGeneration(0));
        ASSERT_FALSE(generation.HasFailed());
        std::vector<Vertex*> order;
        for (const auto& vertex : generation.GetVertices()) order.push_back(vertex.get());
        Vertex* first = order.front();
        for (Vertex* vertex : order) {
            // The strict comparison keeps the earliest of equally distant rooms, so a tie is
            // settled by list order.
            if (glm::length(vertex->GetPosition()) > glm::length(first->GetPosition())) first = vertex;
        }
        // Sorts by distance from the first room, which itself lands in front at distance 0; the
        // stable sort leaves ties in list order. With rooms at y = 2, 10 and -6 on one vertical
        // line, 10 is farthest from the origin and the chain runs 10, 2, -6, at distances 0, 8 and
        // 16.
        std::stable_sort(order.begin(), order.end(), [&](const Vertex* a, const Vertex* b) {
            return glm::distance(a->GetPosition(), first->GetPosition()) <
                   glm::distance(b->GetPosition(), first->GetPosition());
        });
        std::set<std::pair<const Vertex*, const Vertex*>> chain, made;
        // The pairs are ordered, so the direction of each link is checked too, from the nearer
        // room to the next one out. Comparing sets leaves the order in which the links were made
        // open.
        for (std::size_t i = 0; i + 1 < order.size(); ++i) chain.insert({order[i], order[i + 1]});
        for (const auto& edge : generation.GetConnectedEdges()) made.insert({edge->GetNode0(), edge->GetNode1()});
        EXPECT_EQ(made, chain) << seed;
    }
}

TEST(DelaunayGenerationTest, ARoomWithBothChainNeighboursOnOneSideFailsTheCheck)
{
    DelaunayGeneration generation(3, 5, 0, 1, true);
    std::vector<std::shared_ptr<Vertex>> vertices = {std::make_shared<Vertex>(-1.0f, 6.0f, 0.0f),
                                                     std::make_shared<Vertex>(0.0f, 0.0f, 0.0f),
                                                     std::make_shared<Vertex>(1.0f, 7.0f, 0.0f)};
    generation.SetGraph(vertices);
    // Seen from the middle room, the offsets (-1, 6) and (1, 7) both have the larger part in +y,
    // so both links claim its top side. In the second graph the lower neighbour at (1, -7) takes
    // the bottom instead.
    generation.Connect(vertices[0].get(), vertices[1].get());
    generation.Connect(vertices[1].get(), vertices[2].get());
    RunToEnd(generation.GenerationValid(0));
    EXPECT_FALSE(generation.IsAttemptValid()) << "both neighbours lie above the middle room";

    std::vector<std::shared_ptr<Vertex>> fine = {std::make_shared<Vertex>(0.0f, 6.0f, 0.0f),
                                                 std::make_shared<Vertex>(0.0f, 0.0f, 0.0f),
                                                 std::make_shared<Vertex>(1.0f, -7.0f, 0.0f)};
    generation.SetGraph(fine);
    generation.Connect(fine[0].get(), fine[1].get());
    generation.Connect(fine[1].get(), fine[2].get());
    RunToEnd(generation.GenerationValid(0));
    EXPECT_TRUE(generation.IsAttemptValid());

    // Straight-line restarts happen and draw anew from the scatter.
    bool restarted = false;
    for (std::uint32_t seed = 1; seed <= 300 && !restarted; ++seed) {
        ScopedRandom random(seed);
        DelaunayGeneration line(6, 5, 0, 1, true);
        RunToEnd(line.StartGeneration(0));
        restarted = line.GetAttempts() > 1;
        if (restarted) {
            // Six cells at three draws each make 18 per attempt, so a restart goes back to the
            // scatter instead of reusing the old positions.
            EXPECT_EQ(random.Draws(), line.GetAttempts() * 18);
        }
    }
    EXPECT_TRUE(restarted);
}

TEST(DelaunayGenerationTest, ATreeThatCannotReachEveryVertexStops)
{
    ScopedRandom random(4);
    std::vector<std::shared_ptr<Vertex>> vertices = {std::make_shared<Vertex>(0.0f, 0.0f, 0.0f),
                                                     std::make_shared<Vertex>(6.0f, 0.0f, 0.0f),
                                                     std::make_shared<Vertex>(0.0f, 6.0f, 0.0f)};
    // The same pair is listed in both directions, so there are two edges but still no way to the
    // third vertex.
    const std::vector<std::shared_ptr<Edge>> edges = {std::make_shared<Edge>(vertices[0].get(), vertices[1].get()),
                                                      std::make_shared<Edge>(vertices[1].get(), vertices[0].get())};
    Prims prims;
    EXPECT_FALSE(prims.setUpPrims(vertices, edges)) << "the third vertex has no neighbour";
    // Holds for any start: from vertex 0 or 1 the tree gets two nodes, and from vertex 2 it stays
    // at one.
    EXPECT_LT(prims.GetNodesInTree().size(), 3u);

    Prims joined;
    std::vector<std::shared_ptr<Edge>> all = edges;
    all.push_back(std::make_shared<Edge>(vertices[2].get(), vertices[0].get()));
    ASSERT_TRUE(joined.setUpPrims(vertices, all));
    ASSERT_EQ(joined.GetConnections().size(), 2u) << "the pair listed twice keeps its earliest copy";
    // Compares pointers, not ends, so it tells the first copy of the pair from the reversed one.
    EXPECT_TRUE(std::find(joined.GetConnections().begin(), joined.GetConnections().end(), edges[0]) !=
                joined.GetConnections().end());
    EXPECT_EQ(random.Draws(), 2) << "one tree start each";
}

// Vertices at fixed points, without cells, for the graph steps.
std::vector<std::shared_ptr<Vertex>> At(const std::vector<glm::vec2>& points)
{
    std::vector<std::shared_ptr<Vertex>> vertices;
    for (const glm::vec2& p : points) vertices.push_back(std::make_shared<Vertex>(p.x, p.y, 0.0f));
    return vertices;
}

TEST(DelaunayGenerationTest, AnExtraConnectionIsTheShortestThatCrossesNothingAndTakesNoUsedSide)
{
    DelaunayGeneration generation(6, 5, 0, 1, false);
    // P, Q, R, S, U: Q is nearest to P but P-Q crosses R-S; R and S have the side toward P taken.
    auto v = At({{0, 0}, {4, 0}, {2, -5}, {2, 5}, {-6, 1}});
    generation.SetGraph(v);
    generation.Connect(v[2].get(), v[3].get());
    // Q at distance 4 is ruled out by the crossing at (2, 0). R and S follow at about 5.4, but
    // their link to each other already uses R's top and S's bottom, the sides that face P. U at
    // about 6.1 is the farthest candidate and the only one left.
    ASSERT_TRUE(generation.AddAdditionalEdge(v[0].get()));
    EXPECT_EQ(generation.GetConnectedEdges().back()->GetNode1(), v[4].get());
    EXPECT_EQ(v[0]->GetEdges().back(), generation.GetConnectedEdges().back());
    EXPECT_EQ(v[4]->GetEdges().back(), generation.GetConnectedEdges().back());
    EXPECT_FALSE(generation.AddAdditionalEdge(v[0].get())) << "nothing left for P";
    EXPECT_EQ(generation.GetConnectedEdges().size(), 2u);

    // A with B joined on its right; C, D and E all 6 away: the earliest wins, then the side
    // taken by C (top) rules out F.
    auto w = At({{0, 0}, {6, 0}, {0, 6}, {-6, 0}, {0, -6}, {6, 6}});
    generation.SetGraph(w);
    generation.Connect(w[0].get(), w[1].get());
    // F lies on the diagonal (6, 6) from A, which counts as A's top. Once C takes that side, the
    // next call chooses between D and E, and D comes earlier in the list.
    ASSERT_TRUE(generation.AddAdditionalEdge(w[0].get()));
    EXPECT_EQ(generation.GetConnectedEdges().back()->GetNode1(), w[2].get());
    ASSERT_TRUE(generation.AddAdditionalEdge(w[0].get()));
    EXPECT_EQ(generation.GetConnectedEdges().back()->GetNode1(), w[3].get());
    // F is 6 straight above B, on a free side. C is about 8.5 away on the diagonal (-6, 6), which
    // counts as B's left, and A holds that side.
    ASSERT_TRUE(generation.AddAdditionalEdge(w[1].get()));
    EXPECT_EQ(generation.GetConnectedEdges().back()->GetNode1(), w[5].get()) << "B's left is taken by A";
}

TEST(DelaunayGenerationTest, IslandsAreWalkedDepthFirstInEdgeOrder)
{
    DelaunayGeneration generation(6, 5, 0, 1, false);
    auto v = At({{0, 0}, {20, 0}, {10, 0}, {0, 10}, {40, 40}, {50, 40}});
    generation.SetGraph(v);
    generation.Connect(v[0].get(), v[2].get());
    generation.Connect(v[3].get(), v[0].get());
    generation.Connect(v[2].get(), v[1].get());
    generation.Connect(v[4].get(), v[5].get());
    std::vector<Vertex*> island;
    EXPECT_FALSE(generation.IsAllVerticesAreConnected(v[0].get(), island));
    // The walk follows 0-2 down to vertex 1 before it comes back for 3; going breadth first would
    // give 0, 2, 3, 1. The answer is false because four of the six vertices were reached.
    EXPECT_THAT(island, ElementsAre(v[0].get(), v[2].get(), v[1].get(), v[3].get()));
    // The same vector is passed again and must hold just the new island, so the walk clears what
    // an earlier call left in it.
    EXPECT_FALSE(generation.IsAllVerticesAreConnected(v[5].get(), island));
    EXPECT_THAT(island, ElementsAre(v[5].get(), v[4].get()));

    RunToEnd(generation.TryToConnectVerticesIslands());
    EXPECT_TRUE(generation.IsAllVerticesAreConnected(v[4].get(), island));
    EXPECT_EQ(island.size(), 6u);
}

} // namespace
} // namespace Brasswick::DelaunayDungeon
