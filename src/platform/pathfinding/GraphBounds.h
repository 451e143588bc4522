#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// An axis-aligned box, given by centre and size, as graph updates and graph extents use it.
struct GraphBounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
};

} // namespace Brasswick::Engine
