#include "grid/ShapeMath.h"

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
    if (lengths < 1e-15f) return 0.0f;
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) / kDegToRad;
}

bool IsFinite(const glm::vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

int TruncateToInt(float value)
{
    if (!std::isfinite(value)) return 0;
    const double clamped = std::clamp(static_cast<double>(std::trunc(value)),
                                      static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(clamped);
}

} // namespace Cindral::Shapes::ShapeMath
