#pragma once

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

// Narrows [enter, exit] to where origin + t direction lies inside the box [low, high]; false
// when it never does. Axes the ray runs along keep the ray only when it is inside their slab;
// an infinite bound leaves its axis open.
inline bool ClipRayToBox(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& low,
                         const glm::vec3& high, float& enter, float& exit)
{
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < 1e-12f) {
            if (origin[i] < low[i] || origin[i] > high[i]) return false;
            continue;
        }
        float t1 = (low[i] - origin[i]) / direction[i];
        float t2 = (high[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
    }
    return enter <= exit;
}

} // namespace Brasswick::Engine
