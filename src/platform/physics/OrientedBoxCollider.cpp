/*
 * Holds a world-space box that BuildShape rebuilds from the local centre and LocalHalfSize, and
 * hands ray, closest-point and overlap tests to it. Those tests read the box as last built, so a
 * stale shape must be refreshed first.
 */
#include "platform/physics/OrientedBoxCollider.h"

#include "platform/scene/FieldReader.h"

namespace Brasswick::Engine {

void OrientedBoxCollider::LoadFields(const FieldReader& fields)
{
    Collider::LoadFields(fields);
    center = fields.GetVec3("center", center);
    // Without this the old box would stay in use after the centre changes.
    ShapeChanged();
}

bool OrientedBoxCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       float& distance, glm::vec3& normal) const
{
    return box.Raycast(origin, direction, maxDistance, distance, normal);
}

glm::vec3 OrientedBoxCollider::ClosestPointShape(const glm::vec3& point) const
{
    return box.ClosestPoint(point);
}

bool OrientedBoxCollider::OverlapsBoxShape(const Obb& other) const
{
    return other.Overlaps(box);
}

Bounds OrientedBoxCollider::BuildShape(const glm::mat4& localToWorld)
{
    box = Obb::FromMatrix(localToWorld, center, LocalHalfSize());
    return box.WorldBounds();
}

} // namespace Brasswick::Engine
