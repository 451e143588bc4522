#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>

namespace Brasswick::Utils {

class IEnumerableVector2Extensions {
public:
    // The centre of the box around the points, with z = 0; zero for none.
    static glm::vec3 FindCentroid(std::span<const glm::vec2> points);
};

} // namespace Brasswick::Utils
