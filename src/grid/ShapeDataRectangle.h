/*
 * Keeps a rectangle's values in public fields and serves them through the read interface.
 */
#pragma once

#include "grid/IShapeRectangle.h"

namespace Cindral::Shapes {

// The values of a rectangle, handed around as data.
class ShapeDataRectangle : public IShapeRectangle {
public:
    ShapeDataRectangle(const glm::vec3& offset, float width, float range, float rotationOffset);
    explicit ShapeDataRectangle(const IShapeRectangle& other);

    glm::vec3 GetOffset() const override { return offset; }
    float GetWidth() const override { return width; }
    float GetRange() const override { return range; }
    float GetRotationOffset() const override { return rotationOffset; }

    // The getters return these fields directly, so a write shows up in the next call, without any
    // check or notification.
    glm::vec3 offset;
    float range;
    float width;
    float rotationOffset;
};

} // namespace Cindral::Shapes
