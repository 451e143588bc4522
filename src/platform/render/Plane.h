#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// normal . p + distance = 0; points with a positive side are in front of the plane.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    float SignedDistance(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
};

} // namespace Brasswick::Engine
