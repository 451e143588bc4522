#include "platform/physics/BoxCollider.h"

#include "platform/scene/FieldReader.h"

namespace Brasswick::Engine {

void BoxCollider::LoadFields(const FieldReader& fields)
{
    Collider::LoadFields(fields);
    center = fields.GetVec3("center", center);
    size = fields.GetVec3("size", size);
    ShapeChanged();
}

bool BoxCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                      glm::vec3& normal) const
{
    return box.Raycast(origin, direction, maxDistance, distance, normal);
}

glm::vec3 BoxCollider::ClosestPointShape(const glm::vec3& point) const
{
    return box.ClosestPoint(point);
}

bool BoxCollider::OverlapsBoxShape(const Obb& other) const
{
    return other.Overlaps(box);
}

Bounds BoxCollider::BuildShape(const glm::mat4& localToWorld)
{
    box = Obb::FromMatrix(localToWorld, center, size * 0.5f);
    return box.WorldBounds();
}

} // namespace Brasswick::Engine
