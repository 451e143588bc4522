#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {

class Collider;

// Two colliders that started touching this frame, seen from `collider`'s side.
struct Contact {
    Collider* collider = nullptr;
    Collider* other = nullptr;
    // Where they touch; one point.
    std::vector<glm::vec3> points;
};

} // namespace Brasswick::Engine
