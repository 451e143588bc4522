/*
 * Gives ray hits, closest points and the unit normal for a single triangle. Raycast solves for the
 * barycentric u and v and the distance t together, leaving as soon as one is out of range, and
 * writes its outputs only on a hit.
 */
#include "platform/physics/Triangle.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Brasswick::Engine {

bool Triangle::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                       glm::vec3& normal) const
{
    // Moller-Trumbore, without culling either face.
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);
    // Near zero when the ray runs parallel to the plane or the triangle has no area; dividing by
    // it would be meaningless.
    if (std::abs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const glm::vec3 s = origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float t = glm::dot(e2, q) * inv;
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    normal = Normal();
    if (glm::dot(normal, direction) > 0.0f) normal = -normal;
    return true;
}

glm::vec3 Triangle::ClosestPoint(const glm::vec3& p) const
{
    // By Voronoi regions of the vertices, edges and face.
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // The point projects onto edge ab between its ends: d1 = 1 and d3 = -3 give a quarter of the
    // way from a to b.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // Here va, vb and vc are unscaled barycentric weights for a, b and c, so dividing by their sum
    // gives the point inside the face.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

glm::vec3 Triangle::Normal() const
{
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // A triangle without area has no normal of its own, so up stands in for it.
    return length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace Brasswick::Engine
