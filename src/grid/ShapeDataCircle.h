#pragma once

#include "grid/IShapeCircle.h"

namespace Cindral::Shapes {

// The values of a disc, handed around as data.
class ShapeDataCircle : public IShapeCircle {
public:
    ShapeDataCircle(const glm::vec3& offset, float range, int smoothness);
    explicit ShapeDataCircle(const IShapeCircle& other);

    glm::vec3 GetOffset() const override { return offset; }
    float GetRange() const override { return range; }
    int GetSmoothness() const override { return smoothness; }

    // Whether the point lies within the range of the centre (edge included).
    static bool InArea(const IShapeCircle& data, const glm::vec3& center, const glm::vec3& point);

    glm::vec3 offset;
    float range;
    int smoothness;
};

} // namespace Cindral::Shapes
