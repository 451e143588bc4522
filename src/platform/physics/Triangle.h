#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// A world-space triangle of a mesh collider. Both faces are solid for queries.
struct Triangle {
    glm::vec3 a{0.0f}, b{0.0f}, c{0.0f};

    // The ray o + t d (d unit) at 0 <= t <= maxDistance; the normal faces the ray.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    glm::vec3 Normal() const;
};

} // namespace Brasswick::Engine
