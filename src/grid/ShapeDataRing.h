#pragma once

#include "grid/IShapeRing.h"

namespace Cindral::Shapes {

// The values of a ring, handed around as data.
class ShapeDataRing : public IShapeRing {
public:
    ShapeDataRing(const glm::vec3& offset, float range, float thickness, int smoothness);
    explicit ShapeDataRing(const IShapeRing& other);

    glm::vec3 GetOffset() const override { return offset; }
    float GetRange() const override { return range; }
    float GetThickness() const override { return thickness; }
    int GetSmoothness() const override { return smoothness; }

    // Whether the point's distance from the centre lies between the inner and the outer rim.
    static bool InArea(const IShapeRing& data, const glm::vec3& center, const glm::vec3& point);

    glm::vec3 offset;
    float range;
    float thickness;
    int smoothness;
};

} // namespace Cindral::Shapes
