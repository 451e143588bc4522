/*
 * Keeps one clock that Advance moves and Offset reads, so Offset can be called repeatedly in a
 * frame with the same result. Each axis and layer samples the shared noise field on a separate
 * row.
 */
#include "platform/tweens/NoiseShaker.h"

#include "platform/scene/Transform.h"
#include "platform/tweens/GradientNoise.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

// At least one octave keeps the weight total in Offset above 0.
NoiseShaker::NoiseShaker(float frequency, glm::vec3 amount, int octaves, float seed)
    : frequency(std::isfinite(frequency) ? frequency : 0.0f), amount(amount), octaves(std::clamp(octaves, 1, 8)),
      seed(std::isfinite(seed) ? seed : 0.0f)
{
}

void NoiseShaker::Advance(float deltaTime)
{
    if (std::isfinite(deltaTime) && deltaTime > 0.0f) {
        time += deltaTime;
    }
}

glm::vec3 NoiseShaker::Offset() const
{
    glm::vec3 offset(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        float sum = 0.0f;
        float weight = 1.0f;
        float total = 0.0f;
        float scale = 1.0f;
        for (int layer = 0; layer < octaves; ++layer) {
            // Axis 1, layer 2 reads row seed + 31.7 + 14.6.
            const float row = seed + 31.7f * static_cast<float>(axis) + 7.3f * static_cast<float>(layer);
            sum += weight * (GradientNoise::At(time * frequency * scale, row) * 2.0f - 1.0f);
            total += weight;
            weight *= 0.5f;
            scale *= 2.0f;
        }
        // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the sum within amount.
        offset[axis] = amount[axis] * sum / total;
    }
    return offset;
}

glm::quat NoiseShaker::YawPitchRotation() const
{
    const glm::vec3 offset = Offset();
    return Transform::EulerToQuat(glm::vec3(offset.y, offset.x, 0.0f));
}

} // namespace Brasswick::Engine
