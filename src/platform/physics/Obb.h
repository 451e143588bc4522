#pragma once

#include "platform/render/Bounds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <span>

namespace Brasswick::Engine {

// An oriented box in world space: centre, three unit axes and the half size along each.
// A zero half size makes a flat rectangle (the plane collider's shape).
struct Obb {
    glm::vec3 center{0.0f};
    std::array<glm::vec3, 3> axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    glm::vec3 half{0.0f};

    // The local box (centre, half size) taken through a transform matrix; scale goes into the
    // half sizes (skew from rotated, non-uniformly scaled parents is dropped).
    static Obb FromMatrix(const glm::mat4& matrix, const glm::vec3& localCenter, const glm::vec3& localHalf);

    // Entry of the ray o + t d (d unit) at 0 <= t <= maxDistance, with the face normal toward
    // the ray. A ray that starts inside the box does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    Bounds WorldBounds() const;
    std::array<glm::vec3, 8> Corners() const;
    // The box's extent along an axis: centre . axis -/+ radius.
    void Project(const glm::vec3& axis, float& low, float& high) const;

    // Separating-axis test of this box against a convex shape given by its points, its edge
    // directions and its face normals. Touching counts as overlapping.
    bool Overlaps(std::span<const glm::vec3> points, std::span<const glm::vec3> edges,
                  std::span<const glm::vec3> faces) const;
    bool Overlaps(const Obb& other) const;
};

} // namespace Brasswick::Engine
