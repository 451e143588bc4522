/*
 * Holds a cone's values and tests whether a point lies inside its range and opening.
 */
#include "grid/ShapeDataCone.h"

#include "grid/ShapeMath.h"

#include <glm/geometric.hpp>

namespace Cindral::Shapes {

ShapeDataCone::ShapeDataCone(const glm::vec3& offset, float range, float angle, float rotationOffset)
    : offset(offset), range(range), angle(angle), rotationOffset(rotationOffset)
{
}

ShapeDataCone::ShapeDataCone(const IShapeCone& other)
    : ShapeDataCone(other.GetOffset(), other.GetRange(), other.GetAngle(), other.GetRotationOffset())
{
}

bool ShapeDataCone::InArea(const IShapeCone& data, const glm::vec3& center, const glm::vec3& lookAt, const glm::vec3& point)
{
    if (glm::distance(center, point) > data.GetRange()) return false;
    // An angle of 90 admits 45 degrees to either side. A point on the centre itself measures 0
    // degrees.
    return ShapeMath::AngleBetween(point - center, lookAt - center) <= data.GetAngle() * 0.5f;
}

} // namespace Cindral::Shapes
