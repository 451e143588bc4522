/*
 * Holds a disc's values, copied from any circle data, and tests points against its range.
 */
#include "grid/ShapeDataCircle.h"

#include <glm/geometric.hpp>

namespace Cindral::Shapes {

ShapeDataCircle::ShapeDataCircle(const glm::vec3& offset, float range, int smoothness)
    : offset(offset), range(range), smoothness(smoothness)
{
}

ShapeDataCircle::ShapeDataCircle(const IShapeCircle& other)
    : ShapeDataCircle(other.GetOffset(), other.GetRange(), other.GetSmoothness())
{
}

bool ShapeDataCircle::InArea(const IShapeCircle& data, const glm::vec3& center, const glm::vec3& point)
{
    // Height counts in this distance, and the caller's centre is used, not the data's offset.
    return glm::distance(center, point) <= data.GetRange();
}

} // namespace Cindral::Shapes
