/*
 * Shared angle, ray and conversion helpers for the shapes. Angles are in degrees and lie in the
 * horizontal plane, with 0 along x and 90 along z.
 */
#include "grid/ShapeMath.h"

#include "platform/render/Ray.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cindral::Shapes::ShapeMath {

glm::vec3 Direction(float degrees)
{
    const float radians = degrees * kDegToRad;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

float AngleBetween(const glm::vec3& a, const glm::vec3& b)
{
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // A vector of almost no length has no direction; it counts as aligned instead of dividing by
    // zero.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos returns no number.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) / kDegToRad;
}

bool IsFinite(const glm::vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

std::vector<Brasswick::Engine::Ray> FanRays(const glm::vec3& origin, const glm::quat& rotation, float start, float step,
                                            int count)
{
    // A negative count gives no rays.
    std::vector<Brasswick::Engine::Ray> rays(static_cast<std::size_t>(std::max(count, 0)));
    float angle = start;
    for (Brasswick::Engine::Ray& ray : rays) {
        ray.origin = origin;
        ray.direction = rotation * Direction(angle);
        angle += step;
    }
    return rays;
}

int TruncateToInt(float value)
{
    if (!std::isfinite(value)) return 0;
    // Clamped as double because float cannot hold the largest int exactly, and casting an
    // out-of-range value is undefined.
    const double clamped = std::clamp(static_cast<double>(std::trunc(value)),
                                      static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(clamped);
}

} // namespace Cindral::Shapes::ShapeMath
