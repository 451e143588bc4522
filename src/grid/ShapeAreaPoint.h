#pragma once

#include "grid/IShapeArea.h"

namespace Cindral::Shapes {

// An area made of one point: its only outline vertex and its centre.
class ShapeAreaPoint : public IShapeArea {
public:
    explicit ShapeAreaPoint(const glm::vec3& point) : point(point) {}

    std::vector<glm::vec3> GetOutlineVertices() const override { return {point}; }
    glm::vec3 GetCenter() const override { return point; }

private:
    glm::vec3 point;
};

} // namespace Cindral::Shapes
