/*
 * Fills a rectangle's data record from loose values or from other rectangle data.
 */
#include "grid/ShapeDataRectangle.h"

namespace Cindral::Shapes {

// Width precedes range here; both are floats, so swapped arguments still compile.
ShapeDataRectangle::ShapeDataRectangle(const glm::vec3& offset, float width, float range, float rotationOffset)
    : offset(offset), range(range), width(width), rotationOffset(rotationOffset)
{
}

ShapeDataRectangle::ShapeDataRectangle(const IShapeRectangle& other)
    : ShapeDataRectangle(other.GetOffset(), other.GetWidth(), other.GetRange(), other.GetRotationOffset())
{
}

} // namespace Cindral::Shapes
