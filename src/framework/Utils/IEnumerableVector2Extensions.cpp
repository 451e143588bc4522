/*
 * Finds the middle of the bounding box of 2D points, which is not their mean: (0,0), (1,0) and
 * (10,4) give (5,2).
 */
#include "framework/Utils/IEnumerableVector2Extensions.h"

#include <glm/common.hpp>

namespace Brasswick::Utils {

glm::vec3 IEnumerableVector2Extensions::FindCentroid(std::span<const glm::vec2> points)
{
    if (points.empty()) return glm::vec3(0.0f);
    // Starting from a real point matters: starting from zero would pull the origin into the box.
    glm::vec2 low = points.front();
    glm::vec2 high = points.front();
    for (const glm::vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const glm::vec2 centre = low + (high - low) * 0.5f;
    return glm::vec3(centre.x, centre.y, 0.0f);
}

} // namespace Brasswick::Utils
