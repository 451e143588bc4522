/*
 * Builds a triangulation by inserting points one by one. setupTriangulation must run first, as it
 * queues the points and makes the outer triangle; Update then empties the queue and collects the
 * final edges. Each insertion splits the triangle around the point into three and hands the old
 * triangle's sides to checkEdges, which flips edges in place. Edges are built from raw vertex
 * pointers, so the vertices must outlive the triangles.
 */
#include "framework/DelaunayDungeon/DTController.h"

#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/LineIntersector.h"
#include "framework/DelaunayDungeon/Triangle.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::DelaunayDungeon {

namespace {

// The corner of a triangle facing the edge s0-s1, walking its edges in order.
Vertex* OppositeCorner(const Triangle& triangle, const Vertex* s0, const Vertex* s1)
{
    // Null when every end is s0 or s1, as in a collapsed triangle; checkEdges then leaves the edge
    // alone.
    for (const auto& edge : triangle.getEdges()) {
        Vertex* a = edge->GetNode0();
        if (a != s0 && a != s1) return a;
        Vertex* b = edge->GetNode1();
        if (b != s0 && b != s1) return b;
    }
    return nullptr;
}

} // namespace

DTController::DTController() = default;
DTController::~DTController() = default;

void DTController::setupTriangulation(const std::vector<std::shared_ptr<Vertex>>& vertices)
{
    toAddList.insert(toAddList.end(), vertices.begin(), vertices.end());
    // Points must lie inside this fixed triangle to take part. It narrows upwards: at y = 200 it
    // reaches only about 28 to either side of x = 0, so (100, 200) falls outside.
    auto a = std::make_shared<Vertex>(0.0f, 250.0f, 0.0f);
    auto b = std::make_shared<Vertex>(-250.0f, -200.0f, 0.0f);
    auto c = std::make_shared<Vertex>(250.0f, -200.0f, 0.0f);
    rootTriangle = std::make_shared<Triangle>(std::make_shared<Edge>(a.get(), b.get()),
                                              std::make_shared<Edge>(a.get(), c.get()),
                                              std::make_shared<Edge>(b.get(), c.get()));
    triangleList.push_back(rootTriangle);
    // Keeps the three corners alive, since the edges above received only raw pointers to them.
    corners = {a, b, c};
}

void DTController::Update()
{
    while (!toAddList.empty()) addVertexToTriangulation();
    trigDone();
}

void DTController::addVertexToTriangulation()
{
    // The queue must not be empty, which the loop in Update ensures.
    const int index = Engine::Random::Range(0, static_cast<int>(toAddList.size()));
    nextNode = toAddList[static_cast<std::size_t>(index)];
    toAddList.erase(toAddList.begin() + index);

    // checkEdges may stop at its limit with edges still listed, and those must not leak into this
    // insertion.
    dirtyEdges.clear();
    const glm::vec2 p = nextNode->GetPosition();
    for (const auto& triangle : triangleList) {
        const auto corner = triangle->GetCorners();
        if (LineIntersector::PointInTraingle(p, corner[0]->GetPosition(), corner[1]->GetPosition(),
                                             corner[2]->GetPosition())) {
            // The first match wins, so a point on a side shared by two triangles splits the one
            // earlier in the list.
            inTriangle = triangle;
            break;
        }
    }
    // inTriangle is reset after each split, so it is null here unless the search above found a
    // triangle.
    if (!inTriangle) {
        leftOut.push_back(nextNode.get());
        return;
    }
    Vertex* node = nextNode.get();
    std::vector<std::shared_ptr<Triangle>> made;
    for (const auto& e : inTriangle->getEdges()) {
        made.push_back(std::make_shared<Triangle>(std::make_shared<Edge>(node, e->GetNode0()),
                                                  std::make_shared<Edge>(node, e->GetNode1()),
                                                  std::make_shared<Edge>(e->GetNode1(), e->GetNode0())));
        dirtyEdges.push_back(std::make_shared<Edge>(e->GetNode0(), e->GetNode1()));
    }
    triangleList.insert(triangleList.end(), made.begin(), made.end());
    // One triangle out and three in adds two per insertion, and flips keep the count: four
    // inserted points give 1 + 4 * 2 = 9 triangles.
    triangleList.erase(std::find(triangleList.begin(), triangleList.end(), inTriangle));
    inTriangle.reset();

    // checkEdges counts on from this value, so without the reset later insertions would get no
    // edges examined.
    iteration = 0;
    checkEdges(dirtyEdges);
}

void DTController::checkEdges(std::vector<std::shared_ptr<Edge>>& list)
{
    while (iteration < kMaxExaminedEdges && !list.empty()) {
        // A copy, not a reference, because the push_back calls below can move the list's storage.
        const std::shared_ptr<Edge> edge = list.front();
        Vertex* s0 = edge->GetNode0();
        Vertex* s1 = edge->GetNode1();
        std::shared_ptr<Triangle> first;
        std::shared_ptr<Triangle> second;
        for (const auto& triangle : triangleList) {
            if (!triangle->checkTriangleContainsEdge(*edge)) continue;
            if (!first) {
                first = triangle;
            } else {
                second = triangle;
                break;
            }
        }
        // An edge with a triangle on one side only lies on the outer border and cannot be flipped.
        if (second) {
            Vertex* o0 = OppositeCorner(*first, s0, s1);
            Vertex* o1 = OppositeCorner(*second, s0, s1);
            if (o0 && o1) {
                // Opposite angles of 100 and 90 give 190, so the edge is flipped; 80 and 90 give
                // 170 and it stays.
                const float sum = calculateVertexAngle(*o0, *s0, *s1) + calculateVertexAngle(*o1, *s0, *s1);
                // A sum that is not a number (a degenerate triangle) compares false: no flip.
                if (sum > 180.0f) {
                    // Swaps the diagonal of the four-sided shape s0, o0, s1, o1: s0-s1 gives way
                    // to o0-o1. Both triangles are changed in place, so triangleList needs no
                    // update.
                    auto shared = std::make_shared<Edge>(o0, o1);
                    first->setEdges(std::make_shared<Edge>(o0, s0), std::make_shared<Edge>(s0, o1), shared);
                    second->setEdges(std::make_shared<Edge>(o1, s1), std::make_shared<Edge>(s1, o0), shared);
                    // A flip can upset the neighbours, so the new sides are queued too. Three
                    // edges with a flip on the first leave 3 + 7 - 1 = 9 in the list.
                    for (const auto& e : first->getEdges()) list.push_back(e);
                    for (const auto& e : second->getEdges()) list.push_back(e);
                    list.push_back(shared);
                }
            }
        }
        list.erase(list.begin());
        ++iteration;
    }
}

float DTController::calculateVertexAngle(const Vertex& t, const Vertex& s0, const Vertex& s1)
{
    const glm::vec2 pt = t.GetPosition();
    const glm::vec2 p0 = s0.GetPosition();
    const glm::vec2 p1 = s1.GetPosition();
    const double d1 = std::hypot(static_cast<double>(pt.x - p0.x), static_cast<double>(pt.y - p0.y));
    const double d2 = std::hypot(static_cast<double>(p0.x - p1.x), static_cast<double>(p0.y - p1.y));
    const double d3 = std::hypot(static_cast<double>(p1.x - pt.x), static_cast<double>(p1.y - pt.y));
    const double denominator = 2.0 * d1 * d3;
    // Happens when t coincides with s0 or s1. If only s0 and s1 coincide, the cosine is 1 and the
    // angle 0.
    if (denominator == 0.0) return std::nanf("");
    // Law of cosines, with d2 as the side facing t. For t (0, 0), s0 (3, 0) and s1 (0, 4) the
    // sides are 3, 5 and 4, so the cosine is (9 + 16 - 25) / 24 = 0 and the angle 90.
    double cosine = (d1 * d1 + d3 * d3 - d2 * d2) / denominator;
    // Collinear corners give 180 or 0 exactly rather than a rounding-dependent NaN.
    cosine = cosine < -1.0 ? -1.0 : (cosine > 1.0 ? 1.0 : cosine);
    return static_cast<float>(std::acos(cosine) * 57.29578);
}

void DTController::constructFinal()
{
    finalTriangulation.clear();
    for (const auto& triangle : triangleList) {
        for (const auto& edge : triangle->getEdges()) {
            // Edges with an end that has no cell are dropped. A side between two triangles is met
            // once from each, so it is listed twice.
            if (edge->GetNode0()->GetCell() && edge->GetNode1()->GetCell()) finalTriangulation.push_back(edge);
        }
    }
}

void DTController::trigDone()
{
    isDone = true;
    constructFinal();
}

void DTController::DrawTriangles() const
{
    for (const auto& triangle : triangleList) triangle->drawTriangle();
}

} // namespace Brasswick::DelaunayDungeon
