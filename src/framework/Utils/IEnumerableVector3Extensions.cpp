/*
 * Finds the middle of the bounding box of 3D points in one pass.
 */
#include "framework/Utils/IEnumerableVector3Extensions.h"

#include <glm/common.hpp>

namespace Brasswick::Utils {

glm::vec3 IEnumerableVector3Extensions::FindCentroid(std::span<const glm::vec3> points)
{
    if (points.empty()) return glm::vec3(0.0f);
    glm::vec3 low = points.front();
    glm::vec3 high = points.front();
    for (const glm::vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Only the extremes count: (2,2,2) twice and (4,4,4) once still give (3,3,3).
    return low + (high - low) * 0.5f;
}

} // namespace Brasswick::Utils
