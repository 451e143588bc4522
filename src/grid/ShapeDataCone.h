#pragma once

#include "grid/IShapeCone.h"

namespace Cindral::Shapes {

// The values of a cone band, handed around as data.
class ShapeDataCone : public IShapeCone {
public:
    ShapeDataCone(const glm::vec3& offset, float range, float angle, float rotationOffset);
    explicit ShapeDataCone(const IShapeCone& other);

    glm::vec3 GetOffset() const override { return offset; }
    float GetRange() const override { return range; }
    float GetAngle() const override { return angle; }
    float GetRotationOffset() const override { return rotationOffset; }

    // Whether the point lies within the range of the centre and within half the angle of the
    // direction from the centre to the look-at point.
    static bool InArea(const IShapeCone& data, const glm::vec3& center, const glm::vec3& lookAt, const glm::vec3& point);

    glm::vec3 offset;
    float range;
    float angle;
    float rotationOffset;
};

} // namespace Cindral::Shapes
