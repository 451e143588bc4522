#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Shapes {

// Something whose outline can be tested against an area shape.
class IShapeArea {
public:
    virtual ~IShapeArea() = default;
    virtual std::vector<glm::vec3> GetOutlineVertices() const = 0;
    virtual glm::vec3 GetCenter() const = 0;
};

} // namespace Cindral::Shapes
