/*
 * Measures which way an edge leaves a vertex, as an angle or as one of four sides, with -y counted
 * as BOTTOM. The overloads taking a vertex look up the other end and pass both positions to the
 * static ones.
 */
#include "framework/DelaunayDungeon/Edge.h"

#include <cmath>

namespace Brasswick::DelaunayDungeon {

namespace {

std::string PositionText(const Vertex* vertex)
{
    // Lets ToString print an edge that has a null end.
    if (!vertex) return "null";
    return Vertex::PositionText(vertex->GetPosition());
}

} // namespace

bool Edge::checkSame(const Edge& other) const
{
    return other.edgeContainsVertex(node0) && other.edgeContainsVertex(node1);
}

float Edge::GetEdgeAngle(const Vertex* start) const
{
    const Vertex* end = start == node0 ? node1 : node0;
    return GetEdgeAngle(start->GetPosition(), end->GetPosition());
}

Vertex::DIRECTION Edge::GetEdgeDirection(const Vertex* start) const
{
    const Vertex* end = start == node0 ? node1 : node0;
    return GetEdgeDirection(start->GetPosition(), end->GetPosition());
}

// Coincident points give 0, which avoids a division by zero. The clamp keeps rounding from pushing
// the cosine outside the range of acos, which would give NaN.
float Edge::GetEdgeAngle(glm::vec2 start, glm::vec2 end)
{
    const glm::vec2 v = end - start;
    const double length = std::hypot(static_cast<double>(v.x), static_cast<double>(v.y));
    if (length < 1e-15) return 0.0f;
    double cosine = static_cast<double>(v.x) / length;
    cosine = cosine < -1.0 ? -1.0 : (cosine > 1.0 ? 1.0 : cosine);
    const auto unsignedAngle = static_cast<float>(std::acos(cosine) * 57.29578);
    return v.y <= 0.0f ? unsignedAngle : -unsignedAngle;
}

// Agrees with GetDirection on the diagonals: (3, -3) is 45 degrees and RIGHT, (3, 3) is -45 and
// TOP, (-3, -3) is 135 and BOTTOM, (-3, 3) is -135 and LEFT. Equal points give RIGHT.
Vertex::DIRECTION Edge::GetEdgeDirection(glm::vec2 start, glm::vec2 end)
{
    // The angle table written on the components: |x| against |y| with the boundary cases
    // (the diagonals) given to the side the table gives them.
    const float x = end.x - start.x;
    const float y = end.y - start.y;
    if (y <= 0.0f) {
        if (x >= -y) return Vertex::DIRECTION::RIGHT;
        if (x >= y) return Vertex::DIRECTION::BOTTOM;
        return Vertex::DIRECTION::LEFT;
    }
    if (x > y) return Vertex::DIRECTION::RIGHT;
    if (x > -y) return Vertex::DIRECTION::TOP;
    return Vertex::DIRECTION::LEFT;
}

Vertex::DIRECTION Edge::GetDirection(float angle)
{
    if (angle > -45.0f && angle <= 45.0f) return Vertex::DIRECTION::RIGHT;
    if (angle > 45.0f && angle <= 135.0f) return Vertex::DIRECTION::BOTTOM;
    if (angle > -135.0f && angle <= -45.0f) return Vertex::DIRECTION::TOP;
    return Vertex::DIRECTION::LEFT;
}

std::string Edge::ToString() const { return "Edge v1:" + PositionText(node0) + " v2:" + PositionText(node1); }

} // namespace Brasswick::DelaunayDungeon
