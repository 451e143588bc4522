/*
 * Answers questions about a triangle by asking its edges in turn, stopping at the first match. The
 * edges are shared pointers read without a null check, so all three must be set before any query.
 */
#include "framework/DelaunayDungeon/Triangle.h"

#include "framework/DelaunayDungeon/Edge.h"

namespace Brasswick::DelaunayDungeon {

Triangle::Triangle(std::shared_ptr<Edge> e0, std::shared_ptr<Edge> e1, std::shared_ptr<Edge> e2)
    : edgeList{std::move(e0), std::move(e1), std::move(e2)}
{
}

void Triangle::setEdges(std::shared_ptr<Edge> e0, std::shared_ptr<Edge> e1, std::shared_ptr<Edge> e2)
{
    edgeList = {std::move(e0), std::move(e1), std::move(e2)};
}

std::array<Vertex*, 3> Triangle::GetCorners() const
{
    // The second edge has to end at the corner the first lacks: A-B, B-C, C-A gives A, B, C, while
    // C-B in second place would give A, B, B.
    return {edgeList[0]->GetNode0(), edgeList[0]->GetNode1(), edgeList[1]->GetNode1()};
}

bool Triangle::checkTriangleContainsEdge(const Edge& edge) const
{
    for (const auto& own : edgeList) {
        if (own->checkSame(edge)) return true;
    }
    return false;
}

bool Triangle::containsVertex(const Vertex* vertex) const
{
    for (const auto& own : edgeList) {
        if (own->edgeContainsVertex(vertex)) return true;
    }
    return false;
}

bool Triangle::checkTriangleShareEdge(const Triangle& other) const
{
    for (const auto& theirs : other.edgeList) {
        // One common edge is enough, so a triangle also shares an edge with itself.
        if (checkTriangleContainsEdge(*theirs)) return true;
    }
    return false;
}

std::string Triangle::ToString() const
{
    std::string text = "Triangle";
    for (const auto& edge : edgeList) text += "\n" + edge->ToString();
    return text;
}

} // namespace Brasswick::DelaunayDungeon
