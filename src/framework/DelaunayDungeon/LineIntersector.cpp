/*
 * Answers segment and triangle questions from cross products, without dividing.
 */
#include "framework/DelaunayDungeon/LineIntersector.h"

namespace Brasswick::DelaunayDungeon {

namespace {

bool Near(glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

} // namespace

bool LineIntersector::FasterLineSegmentIntersection(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4)
{
    if (Near(p1, p3) || Near(p1, p4) || Near(p2, p3) || Near(p2, p4)) return false;
    const glm::vec2 a = p2 - p1;
    const glm::vec2 b = p3 - p4;
    const glm::vec2 c = p1 - p3;
    // Where the two lines cross, alpha / den and beta / den are the fractions along p1p2 and p3p4.
    // Comparing with den saves the division, and a negative den flips the comparisons. For
    // (0,0)-(4,4) and (0,4)-(4,0), den is -32 and both others are -16, so they meet halfway.
    const float den = a.y * b.x - a.x * b.y;
    if (den == 0.0f) return false;
    const float alpha = b.y * c.x - b.x * c.y;
    const float beta = a.x * c.y - a.y * c.x;
    if (den > 0.0f) return alpha >= 0.0f && alpha <= den && beta >= 0.0f && beta <= den;
    return alpha <= 0.0f && alpha >= den && beta <= 0.0f && beta >= den;
}

bool LineIntersector::PointInTraingle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    return SameSide(p, a, b, c) && SameSide(p, b, a, c) && SameSide(p, c, a, b);
}

bool LineIntersector::SameSide(glm::vec2 p1, glm::vec2 p2, glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 d = b - a;
    const float z1 = d.x * (p1 - a).y - d.y * (p1 - a).x;
    const float z2 = d.x * (p2 - a).y - d.y * (p2 - a).x;
    // A zero means a point on the line, which matches either side.
    return z1 * z2 >= 0.0f;
}

} // namespace Brasswick::DelaunayDungeon
