/*
 * Checks the geometry under the room graph with small inputs that can be worked out by hand: which
 * side of a room a connection leaves by, when segments cross, when a point lies in a triangle, and
 * which pairs the triangulation joins. The triangulation tests hand vertices to setupTriangulation
 * and then call Update, or insert them one at a time. Rooms owns the cells and vertices and turns
 * the resulting edges into index pairs, so that results compare by value. Insertion order is
 * random, so these tests either try several seeds or script the draws.
 */
#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DTController.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/LineIntersector.h"
#include "framework/DelaunayDungeon/Triangle.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "framework/Utils/RecordingRandom.h"
#include "platform/core/Random.h"
#include "support/FixedRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::DelaunayDungeon {
namespace {

using Side = Vertex::DIRECTION;

TEST(RoomGraphSideTest, SideFollowsTheLargerComponentWithDiagonalsFixed)
{
    struct Case {
        glm::vec2 towards;
        Side side;
    };
    // On an exact diagonal the two components tie, and the tie goes to the next side
    // anticlockwise: (1, 1) is the top, (-1, 1) the left, (-1, -1) the bottom and (1, -1) the
    // right. The two ends of a diagonal connection therefore still name opposite sides.
    const std::vector<Case> cases = {
        {{1, 0}, Side::RIGHT},   {{0, 1}, Side::TOP},    {{-1, 0}, Side::LEFT},   {{0, -1}, Side::BOTTOM},
        {{2, 1}, Side::RIGHT},   {{1, 2}, Side::TOP},    {{1, -1}, Side::RIGHT},  {{1, 1}, Side::TOP},
        {{-1, 1}, Side::LEFT},   {{-1, -1}, Side::BOTTOM}, {{-2, -1}, Side::LEFT}, {{-1, -2}, Side::BOTTOM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.towards.x) + ", " + std::to_string(c.towards.y));
        // Away from the origin too: the rule reads the difference, not the points.
        EXPECT_EQ(Edge::GetEdgeDirection({0, 0}, c.towards), c.side);
        EXPECT_EQ(Edge::GetEdgeDirection({-7, 12}, glm::vec2(-7, 12) + c.towards * 5.0f), c.side);
        Vertex start(3, 4, 0);
        Vertex end(3 + c.towards.x, 4 + c.towards.y, 0);
        const Edge edge(&start, &end);
        // The side is the one seen from the vertex passed in, looking toward the other end.
        EXPECT_EQ(edge.GetEdgeDirection(&start), c.side);
    }
    // The angle, positive toward -y, names the same sides away from the diagonals.
    EXPECT_FLOAT_EQ(Edge::GetEdgeAngle({0, 0}, {0, -1}), 90.0f);
    EXPECT_FLOAT_EQ(Edge::GetEdgeAngle({0, 0}, {0, 1}), -90.0f);
    // Stops before the diagonal cases, which start at index 6, so the angle rule isn't held to the
    // tie rule above.
    for (const Case& c : {cases[0], cases[1], cases[2], cases[3], cases[4], cases[5]}) {
        EXPECT_EQ(Edge::GetDirection(Edge::GetEdgeAngle({0, 0}, c.towards)), c.side);
    }
}

TEST(RoomGraphSideTest, TheFirstConnectionOnASideIsTheValidOne)
{
    Vertex centre(0, 0, 0);
    Vertex right(5, 0, 0);
    Vertex top(0, 5, 0);
    Vertex farRight(9, 2, 0);
    const auto toRight = std::make_shared<Edge>(&centre, &right);
    const auto toTop = std::make_shared<Edge>(&top, &centre);  // made from the other end
    const auto toFarRight = std::make_shared<Edge>(&centre, &farRight);
    // AddEdge takes an edge even when its side is occupied; such an edge is then reported by
    // GetUnvalidEdges. Order matters: (5, 0) and (9, 2) both lie to the right, and the one added
    // first keeps the side.
    centre.AddEdge(toRight);
    centre.AddEdge(toTop);
    centre.AddEdge(toFarRight);

    EXPECT_THAT(centre.GetUnvalidEdges(), ::testing::ElementsAre(toFarRight));
    // Seen from the centre, rightAgain at (4, -1) falls on the right and up at (1, 9) on the top,
    // both taken. The left and bottom are free. Two of the edges run toward the centre, so the
    // check must find the centre's end whichever way the edge was made.
    Vertex left(-5, 1, 0), up(1, 9, 0), below(0, -3, 0), rightAgain(4, -1, 0);
    EXPECT_FALSE(centre.CanConnectEdge(Edge(&centre, &rightAgain)));
    EXPECT_FALSE(centre.CanConnectEdge(Edge(&up, &centre)));
    EXPECT_TRUE(centre.CanConnectEdge(Edge(&centre, &left)));
    EXPECT_TRUE(centre.CanConnectEdge(Edge(&below, &centre)));

    EXPECT_TRUE(toRight->checkSame(Edge(&right, &centre)));
    EXPECT_TRUE(toRight->checkSame(Edge(&centre, &right)));
    EXPECT_FALSE(toRight->checkSame(Edge(&centre, &top)));

    centre.RemoveEdge(toRight.get());
    EXPECT_TRUE(centre.GetUnvalidEdges().empty()) << "the far right one is now the first on its side";
}

TEST(RoomGraphPredicateTest, SegmentsCrossUnlessTheyShareAnEndOrRunParallel)
{
    struct Case {
        const char* name;
        glm::vec2 p1, p2, p3, p4;
        bool crosses;
    };
    // Touching counts as crossing when an end meets the inside of the other segment, as in the T
    // shape at (1, 0), but not when two ends coincide; otherwise connections leaving the same room
    // would block each other. Parallel segments don't count even where they overlap, here from x =
    // 1 to 2.
    const std::vector<Case> cases = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"crossing, reversed", {2, 2}, {0, 0}, {2, 0}, {0, 2}, true},
        {"shared end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, false},
        {"shared end within 1e-10 squared", {0, 0}, {1, 0}, {1.000005f, 0}, {3, 3}, false},
        {"end near but not shared", {0, 0}, {2, 0}, {1.0f, -0.01f}, {1, 1}, true},
        {"T shape", {0, 0}, {2, 0}, {1, 0}, {1, 1}, true},
        {"parallel overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
        {"apart", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineIntersector::FasterLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.crosses) << c.name;
        // Swapping the two segments must not change the answer, since callers pass them in no
        // special order.
        EXPECT_EQ(LineIntersector::FasterLineSegmentIntersection(c.p3, c.p4, c.p1, c.p2), c.crosses) << c.name;
    }
}

TEST(RoomGraphPredicateTest, TriangleAndSideIncludeTheirBorders)
{
    const glm::vec2 a{0, 0}, b{4, 0}, c{0, 4};
    struct Case {
        glm::vec2 p;
        bool inside;
    };
    // The slanted border is x + y = 4, so (2, 2) lies on it and counts as inside, while (3, 3) is
    // beyond it. A corner such as (0, 4) counts as inside too.
    for (const Case& t : std::vector<Case>{{{1, 1}, true}, {{2, 0}, true}, {{2, 2}, true}, {{0, 4}, true},
                                           {{3, 3}, false}, {{-0.1f, 1}, false}}) {
        EXPECT_EQ(LineIntersector::PointInTraingle(t.p, a, b, c), t.inside) << t.p.x << ", " << t.p.y;
    }
    EXPECT_TRUE(LineIntersector::SameSide({1, 1}, {3, 5}, {0, 0}, {4, 0}));
    EXPECT_FALSE(LineIntersector::SameSide({1, 1}, {3, -5}, {0, 0}, {4, 0}));
    // A point on the line is on the same side as anything, which is what lets a triangle test
    // built on sides include its border.
    EXPECT_TRUE(LineIntersector::SameSide({2, 0}, {3, -5}, {0, 0}, {4, 0})) << "a point on the line";
}

// Room vertices at given centres, each with its own cell.
struct Rooms {
    // Each vertex is built from a raw cell pointer, so the cells are kept in a member beside the
    // vertices to stay alive as long as they do.
    explicit Rooms(const std::vector<glm::vec2>& centres)
    {
        for (const glm::vec2& centre : centres) {
            cells.push_back(std::make_shared<Cell>(nullptr, centre, 5, 5));
            vertices.push_back(std::make_shared<Vertex>(cells.back().get()));
        }
    }
    int IndexOf(const Vertex* vertex) const
    {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (vertices[i].get() == vertex) return static_cast<int>(i);
        }
        // A vertex that isn't one of these rooms gives -1. Pairs would then contain that index, so
        // an edge to a foreign vertex makes the set comparison fail instead of going unnoticed.
        return -1;
    }
    // The final triangulation as index pairs, each pair once.
    std::set<std::pair<int, int>> Pairs(const DTController& dt) const
    {
        std::set<std::pair<int, int>> pairs;
        for (const auto& edge : dt.getTriangulation()) {
            const int a = IndexOf(edge->GetNode0());
            const int b = IndexOf(edge->GetNode1());
            // The smaller index goes first, so an edge made from either end gives the same pair.
            pairs.insert({std::min(a, b), std::max(a, b)});
        }
        return pairs;
    }
    std::vector<std::shared_ptr<Cell>> cells;
    std::vector<std::shared_ptr<Vertex>> vertices;
};

TEST(RoomGraphTriangulationTest, SmallSetsGiveExactlyTheirPairs)
{
    using Pairs = std::set<std::pair<int, int>>;
    struct Case {
        std::vector<glm::vec2> centres;
        Pairs pairs;
    };
    const std::vector<Case> cases = {
        {{{-3, 1}, {6, -2}}, {{0, 1}}},
        {{{-10, -5}, {12, -4}, {1, 14}}, {{0, 1}, {0, 2}, {1, 2}}},
    };
    for (const Case& c : cases) {
        // The seed changes the order in which vertices are inserted, and the resulting pairs must
        // not depend on it.
        for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            Utils::Testing::ScopedRandom random(seed);
            Rooms rooms(c.centres);
            DTController dt;
            dt.setupTriangulation(rooms.vertices);
            dt.Update();
            ASSERT_TRUE(dt.getDTDone());
            EXPECT_EQ(rooms.Pairs(dt), c.pairs) << c.centres.size() << " centres, seed " << seed;
            EXPECT_EQ(random.Draws(), static_cast<int>(c.centres.size())) << "one draw per inserted vertex";
            EXPECT_TRUE(dt.GetLeftOut().empty());
            for (const auto& edge : dt.getTriangulation()) {
                // An end without a cell is no room, so none may be left in the final
                // triangulation.
                EXPECT_NE(edge->GetNode0()->GetCell(), nullptr);
                EXPECT_NE(edge->GetNode1()->GetCell(), nullptr);
            }
        }
    }
}

// The triangles whose corners have no area.
int FlatTriangles(const DTController& dt)
{
    int flat = 0;
    for (const auto& triangle : dt.GetTriangles()) {
        const auto corner = triangle->GetCorners();
        const glm::vec2 u = corner[1]->GetPosition() - corner[0]->GetPosition();
        const glm::vec2 v = corner[2]->GetPosition() - corner[0]->GetPosition();
        flat += u.x * v.y - u.y * v.x == 0.0f ? 1 : 0;
    }
    return flat;
}

TEST(RoomGraphTriangulationTest, ACentreOnAnEdgeSplitsItAndTheFlatTriangleFlipsAway)
{
    // A centre placed exactly on the edge between two rooms, inserted last.
    // Insert three rooms around it in list order (every draw takes index 0), then the fourth.
    // The flat triangle is flipped away: the centre joins all three rooms, the split edge is gone.
    Rooms rooms({{-10, 0}, {10, 0}, {0, 10}, {0, 0}});
    // The upper bound falls from 4 to 1 as the vertices waiting for insertion run out. Taking
    // index 0 each time inserts them in list order, so the centre at (0, 0) comes last.
    auto source = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{
        ScriptedRandom::Int(0, 4, 0), ScriptedRandom::Int(0, 3, 0), ScriptedRandom::Int(0, 2, 0),
        ScriptedRandom::Int(0, 1, 0)});
    ScriptedRandom* script = source.get();
    Engine::Random::SetSource(source);
    DTController dt;
    dt.setupTriangulation(rooms.vertices);
    for (int i = 0; i < 3; ++i) dt.addVertexToTriangulation();
    // Collects the edges between rooms after three insertions, so that the state just before the
    // fourth can be read through Pairs.
    dt.constructFinal();
    using Pairs = std::set<std::pair<int, int>>;
    ASSERT_EQ(rooms.Pairs(dt), (Pairs{{0, 1}, {0, 2}, {1, 2}})) << "the first three rooms share the split edge";

    // Both triangles beside the edge have the centre on their border; the earlier one is split.
    std::vector<std::shared_ptr<Triangle>> holding;
    for (const auto& triangle : dt.GetTriangles()) {
        const auto corner = triangle->GetCorners();
        if (LineIntersector::PointInTraingle({0, 0}, corner[0]->GetPosition(), corner[1]->GetPosition(),
                                             corner[2]->GetPosition())) {
            // Keeping shared pointers holds both triangles alive after the split. Their addresses
            // can't be reused by new triangles, so the searches below tell old from new reliably.
            holding.push_back(triangle);
        }
    }
    ASSERT_EQ(holding.size(), 2u);

    dt.Update();
    Engine::Random::ResetSource();
    EXPECT_TRUE(script->Done()) << script->Report();
    const auto& after = dt.GetTriangles();
    EXPECT_EQ(std::find(after.begin(), after.end(), holding[0]), after.end()) << "the first one was split";
    EXPECT_NE(std::find(after.begin(), after.end(), holding[1]), after.end()) << "the second was only flipped";
    // The edge 0-1 is gone and 0-3, 1-3 and 2-3 are new. The split first leaves a flat triangle
    // 0-1-3 along the old edge, and the flip replaces that edge with one from the centre to the
    // far side.
    EXPECT_EQ(rooms.Pairs(dt), (Pairs{{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(FlatTriangles(dt), 0);
}

TEST(RoomGraphTriangulationTest, EdgeExaminationsStopAtTenPerInsertion)
{
    Rooms rooms({});
    DTController dt;
    dt.setupTriangulation(rooms.vertices);
    Vertex a(1, 1, 0), b(2, 2, 0);
    std::vector<std::shared_ptr<Edge>> list;
    // Fifteen separate edges on the same two vertices, so each can be told apart by its pointer.
    for (int i = 0; i < 15; ++i) list.push_back(std::make_shared<Edge>(&a, &b));
    const auto untouched = list;
    dt.checkEdges(list);
    ASSERT_EQ(list.size(), 5u) << "ten examined and removed, the rest left unexamined";
    // The remaining five must be the last five of the copy, in the same order, which shows that
    // edges are taken from the front.
    EXPECT_TRUE(std::equal(list.begin(), list.end(), untouched.begin() + 10));
}

TEST(RoomGraphTriangulationTest, AnglesOfFlatAndDegenerateCorners)
{
    Vertex t(0, 0, 0), s0(4, 0, 0), s1(0, 3, 0), along(-4, 0, 0);
    EXPECT_NEAR(DTController::calculateVertexAngle(t, s0, s1), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(DTController::calculateVertexAngle(t, s0, along), 180.0f) << "collinear, between";
    // The angle is taken at the first argument. When that coincides with another corner, one side
    // has length zero and the division gives no finite number.
    EXPECT_FALSE(std::isfinite(DTController::calculateVertexAngle(t, t, s1))) << "a side without length";

    // Two rooms on one spot: every angle at the second is degenerate, so nothing flips there and
    // the insertion still ends with the pair joined.
    Rooms rooms({{2, 3}, {2, 3}, {-20, 15}});
    Utils::Testing::ScopedRandom random(11);
    DTController dt;
    dt.setupTriangulation(rooms.vertices);
    dt.Update();
    EXPECT_TRUE(rooms.Pairs(dt).count({0, 1}) == 1);
}

TEST(RoomGraphTriangulationTest, ACentreOutsideTheEnclosingTriangleIsLeftOut)
{
    Rooms rooms({{0, 0}, {400, 0}, {5, 5}});
    Utils::Testing::ScopedRandom random(3);
    DTController dt;
    dt.setupTriangulation(rooms.vertices);
    dt.Update();
    // The centre at (400, 0) is reported instead of being inserted, and the other two are still
    // joined as if it weren't there.
    EXPECT_THAT(dt.GetLeftOut(), ::testing::ElementsAre(rooms.vertices[1].get()));
    EXPECT_EQ(rooms.Pairs(dt), (std::set<std::pair<int, int>>{{0, 2}}));
}

} // namespace
} // namespace Brasswick::DelaunayDungeon
