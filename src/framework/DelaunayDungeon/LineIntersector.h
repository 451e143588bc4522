#pragma once

#include <glm/vec2.hpp>

namespace Brasswick::DelaunayDungeon {

// Plane predicates of the room graph. Touching counts everywhere except at a shared end.
class LineIntersector {
public:
    // Whether segment p1p2 meets segment p3p4. Segments that share an end (within a squared
    // distance of 1e-10) never do, nor do parallel or collinear ones.
    static bool FasterLineSegmentIntersection(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4);
    // Edges and corners count as inside.
    static bool PointInTraingle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);
    // Whether p1 and p2 lie on one side of the line through a and b, the line included.
    static bool SameSide(glm::vec2 p1, glm::vec2 p2, glm::vec2 a, glm::vec2 b);
};

} // namespace Brasswick::DelaunayDungeon
