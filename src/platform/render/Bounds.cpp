/*
 * Encloses a transformed box in a new axis-aligned one.
 */
#include "platform/render/Bounds.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace Brasswick::Engine {

Bounds Bounds::Transformed(const glm::mat4& matrix) const
{
    glm::vec3 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the signs of x, y and z: i = 5 gives (+, -, +).
        const glm::vec3 corner = center + glm::vec3(i & 1 ? extents.x : -extents.x, i & 2 ? extents.y : -extents.y,
                                                    i & 4 ? extents.z : -extents.z);
        const glm::vec3 p = glm::vec3(matrix * glm::vec4(corner, 1.0f));
        // The first corner seeds both limits, so the zero start values never count.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    Bounds result;
    result.SetMinMax(lo, hi);
    return result;
}

} // namespace Brasswick::Engine
