#include "platform/physics/PlaneCollider.h"

#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Brasswick::Engine {

void PlaneCollider::LoadFields(const FieldReader& fields)
{
    Collider::LoadFields(fields);
    center = fields.GetVec3("center", center);
    if (fields.Has("size")) {
        const nlohmann::json& value = fields.Json().at("size");
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()
            || !std::isfinite(value[0].get<float>()) || !std::isfinite(value[1].get<float>())) {
            fields.Fail("size", "expected [x, z] numbers");
        }
        size = {value[0].get<float>(), value[1].get<float>()};
    }
    ShapeChanged();
}

bool PlaneCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                      glm::vec3& normal) const
{
    return box.Raycast(origin, direction, maxDistance, distance, normal);
}

glm::vec3 PlaneCollider::ClosestPointShape(const glm::vec3& point) const
{
    return box.ClosestPoint(point);
}

bool PlaneCollider::OverlapsBoxShape(const Obb& other) const
{
    return other.Overlaps(box);
}

Bounds PlaneCollider::BuildShape(const glm::mat4& localToWorld)
{
    box = Obb::FromMatrix(localToWorld, center, glm::vec3(size.x * 0.5f, 0.0f, size.y * 0.5f));
    return box.WorldBounds();
}

} // namespace Brasswick::Engine
