#pragma once

#include "platform/util/Color.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// One live particle of a particle system, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float startSize = 0.0f;
    // Per axis; each axis the scalar size unless the effect gives a range per axis.
    glm::vec3 startSize3D{0.0f};
    Color startColor;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

} // namespace Brasswick::Engine
