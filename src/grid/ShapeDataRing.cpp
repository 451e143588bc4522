/*
 * Holds a ring's values and tests points against its two rims.
 */
#include "grid/ShapeDataRing.h"

#include <glm/geometric.hpp>

namespace Cindral::Shapes {

ShapeDataRing::ShapeDataRing(const glm::vec3& offset, float range, float thickness, int smoothness)
    : offset(offset), range(range), thickness(thickness), smoothness(smoothness)
{
}

ShapeDataRing::ShapeDataRing(const IShapeRing& other)
    : ShapeDataRing(other.GetOffset(), other.GetRange(), other.GetThickness(), other.GetSmoothness())
{
}

bool ShapeDataRing::InArea(const IShapeRing& data, const glm::vec3& center, const glm::vec3& point)
{
    const float distance = glm::distance(center, point);
    // Both rims count as inside: range 5 and thickness 2 accept distances from 3 to 5. A thickness
    // equal to the range accepts the centre too.
    return distance >= data.GetRange() - data.GetThickness() && distance <= data.GetRange();
}

} // namespace Cindral::Shapes
