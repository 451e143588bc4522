#pragma once

#include <glm/vec3.hpp>

#include <span>

namespace Brasswick::Utils {

class IEnumerableVector3Extensions {
public:
    // The centre of the axis-aligned box around the points; zero for none.
    static glm::vec3 FindCentroid(std::span<const glm::vec3> points);
};

} // namespace Brasswick::Utils
