/*
 * Answers ray, closest-point and box-overlap queries for a ball in world space. BuildShape derives
 * the world centre and radius from the local ones, and the queries read those results directly
 * without refreshing them, so it must have run for the current transform first.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/Obb.h"
#include "platform/scene/FieldReader.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void SphereCollider::LoadFields(const FieldReader& fields)
{
    Collider::LoadFields(fields);
    center = fields.GetVec3("center", center);
    radius = fields.GetFloat("radius", radius);
    ShapeChanged();
}

bool SphereCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  float& distance, glm::vec3& normal) const
{
    const glm::vec3 offset = origin - worldCenter;
    // With a unit direction, hits solve t^2 + 2bt + c = 0; a negative c means the origin is
    // inside.
    const float c = glm::dot(offset, offset) - worldRadius * worldRadius;
    if (c < 0.0f) return false;  // starts inside
    const float b = glm::dot(offset, direction);
    if (b > 0.0f) return false;  // moving away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    // The smaller root is the entry point. From 5 away, head on, with radius 1: c = 24, b = -5,
    // the discriminant is 1 and t = 4.
    const float t = std::max(0.0f, -b - std::sqrt(discriminant));
    if (t > maxDistance) return false;
    distance = t;
    const glm::vec3 along = origin + direction * t - worldCenter;
    const float length = glm::length(along);
    normal = length > 0.0f ? along / length : -direction;
    return true;
}

glm::vec3 SphereCollider::ClosestPointShape(const glm::vec3& point) const
{
    const glm::vec3 offset = point - worldCenter;
    const float length = glm::length(offset);
    if (length <= worldRadius) return point;
    return worldCenter + offset * (worldRadius / length);
}

bool SphereCollider::OverlapsBoxShape(const Obb& box) const
{
    const glm::vec3 nearest = box.ClosestPoint(worldCenter);
    const glm::vec3 offset = nearest - worldCenter;
    return glm::dot(offset, offset) <= worldRadius * worldRadius;
}

Bounds SphereCollider::BuildShape(const glm::mat4& localToWorld)
{
    worldCenter = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
    float scale = 0.0f;
    // The matrix's first three columns are the scaled axes. Scale (1, 3, 2) turns radius 0.5 into
    // 1.5.
    for (int i = 0; i < 3; ++i) scale = std::max(scale, glm::length(glm::vec3(localToWorld[i])));
    worldRadius = std::abs(radius) * scale;
    return Bounds{worldCenter, glm::vec3(worldRadius)};
}

} // namespace Brasswick::Engine
