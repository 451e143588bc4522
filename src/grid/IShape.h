#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Shapes {

// Anything that describes an area shape: a data record, a renderer's own values. Each kind
// adds its parameters in an interface of its own, which extends this one.
class IShape {
public:
    virtual ~IShape() = default;
    // World offset of the shape from its owner.
    virtual glm::vec3 GetOffset() const = 0;
};

} // namespace Cindral::Shapes
