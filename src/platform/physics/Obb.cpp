/*
 * Does the geometry of a box held as a center, three axes and a half size along each. FromMatrix
 * makes one from a local box and an object's matrix; the ray cast and the closest point work axis
 * by axis, and the overlap tests look for an axis that separates the shapes. Box against box runs
 * through the same test as other convex shapes, with the second box's corners as points.
 */
#include "platform/physics/Obb.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brasswick::Engine {

namespace {

// A ray moving less than this along an axis counts as parallel to it, which also keeps tiny
// divisors out of the slab distances.
constexpr float kParallel = 1e-8f;

void ProjectPoints(std::span<const glm::vec3> points, const glm::vec3& axis, float& low, float& high)
{
    low = std::numeric_limits<float>::infinity();
    high = -low;
    for (const glm::vec3& p : points) {
        const float d = glm::dot(p, axis);
        low = std::min(low, d);
        high = std::max(high, d);
    }
}

} // namespace

Obb Obb::FromMatrix(const glm::mat4& matrix, const glm::vec3& localCenter, const glm::vec3& localHalf)
{
    Obb box;
    box.center = glm::vec3(matrix * glm::vec4(localCenter, 1.0f));
    for (int i = 0; i < 3; ++i) {
        // Column i is where the matrix sends local axis i, so its length is the scale: scale 2
        // with a local half size of 0.5 gives 1. A negative size is made positive here.
        const glm::vec3 column(matrix[i]);
        const float length = glm::length(column);
        if (length > 0.0f && std::isfinite(length)) {
            box.axes[i] = column / length;
            box.half[i] = std::abs(localHalf[i]) * length;
        } else {
            // A zero or non-finite scale flattens the box along this axis, which keeps its initial
            // direction, as normalizing would divide by zero or spread bad values.
            box.half[i] = 0.0f;
        }
    }
    return box;
}

bool Obb::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                  glm::vec3& normal) const
{
    const glm::vec3 offset = origin - center;
    // The ray is inside the box from the latest entry to the earliest exit over the three slabs.
    // With half size 1 at the origin, a ray from x = -5 along +x enters at 4 and leaves at 6, with
    // normal -x.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float e = glm::dot(axes[i], offset);
        const float f = glm::dot(axes[i], direction);
        if (std::abs(f) < kParallel) {
            // Parallel to the slab: inside it or never; a flat box is never hit edge-on.
            if (half[i] == 0.0f || e < -half[i] || e > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - e) / f;
        float t2 = (half[i] - e) / f;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            // The face that is entered looks against the ray, so the sign is opposite to the ray's
            // direction on this axis.
            enterSign = f > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    // A ray that starts inside the box has a negative entry and counts as a miss, like a box
    // behind it. Distances are in lengths of direction, so it should be a unit vector for world
    // units.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    normal = axes[enterAxis] * enterSign;
    return true;
}

glm::vec3 Obb::ClosestPoint(const glm::vec3& point) const
{
    const glm::vec3 offset = point - center;
    glm::vec3 result = center;
    for (int i = 0; i < 3; ++i) {
        // With half size 1, an offset of 3 along an axis becomes 1 and one of 0.4 stays, so a
        // point inside comes back unchanged.
        result += axes[i] * std::clamp(glm::dot(offset, axes[i]), -half[i], half[i]);
    }
    return result;
}

Bounds Obb::WorldBounds() const
{
    glm::vec3 extents(0.0f);
    // Each axis adds its absolute components. Half sizes of 1 turned 45 degrees about z reach
    // 0.707 + 0.707 = 1.414 along x.
    for (int i = 0; i < 3; ++i) extents += glm::abs(axes[i]) * half[i];
    return Bounds{center, extents};
}

std::array<glm::vec3, 8> Obb::Corners() const
{
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 has bits 1 and 4, giving +x, -y, +z.
        corners[i] = center + axes[0] * (i & 1 ? half.x : -half.x) + axes[1] * (i & 2 ? half.y : -half.y)
            + axes[2] * (i & 4 ? half.z : -half.z);
    }
    return corners;
}

void Obb::Project(const glm::vec3& axis, float& low, float& high) const
{
    const float c = glm::dot(center, axis);
    float r = 0.0f;
    // The reach of the box along the axis, found without its corners. The axis need not be unit
    // length, as the points' projections scale with it too.
    for (int i = 0; i < 3; ++i) r += half[i] * std::abs(glm::dot(axes[i], axis));
    low = c - r;
    high = c + r;
}

bool Obb::Overlaps(std::span<const glm::vec3> points, std::span<const glm::vec3> edges,
                   std::span<const glm::vec3> faces) const
{
    const auto separated = [&](const glm::vec3& axis) {
        // Parallel edges have a cross product of about zero, which gives no direction to test; the
        // remaining axes decide.
        if (glm::dot(axis, axis) < 1e-12f) return false;
        float aLow, aHigh, bLow, bHigh;
        Project(axis, aLow, aHigh);
        ProjectPoints(points, axis, bLow, bHigh);
        // A little slack so that faces lying flush still count as touching.
        const float slack = 1e-5f * std::max(1.0f, glm::length(axis));
        return aHigh < bLow - slack || bHigh < aLow - slack;
    };
    // One separating axis is enough to stop. Against a triangle there are at most 3 + 1 + 9 = 13
    // to try, against another box 3 + 3 + 9 = 15.
    for (const glm::vec3& axis : axes) {
        if (separated(axis)) return false;
    }
    for (const glm::vec3& face : faces) {
        if (separated(face)) return false;
    }
    for (const glm::vec3& axis : axes) {
        for (const glm::vec3& edge : edges) {
            if (separated(glm::cross(axis, edge))) return false;
        }
    }
    return true;
}

bool Obb::Overlaps(const Obb& other) const
{
    const std::array<glm::vec3, 8> corners = other.Corners();
    // The edges of a box run along its face normals, so its axes serve as both.
    return Overlaps(corners, other.axes, other.axes);
}

} // namespace Brasswick::Engine
