#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>

namespace Brasswick::Engine {

// The draws Random documents, worked out over any source of raw 32-bit values (`next()`), so
// that another stream (PresentationRandom) answers exactly as Random does for the same raws.
namespace RandomDraws {

constexpr std::uint32_t kFloatSteps = (1u << 24) - 1;

template <class Next>
int Range(Next& next, int min, int maxExclusive)
{
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // 2^32 mod span, worked out in 32 bits: the count of low values that would favour some results.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r = next();
    while (r < threshold) r = next();
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

template <class Next>
float Range(Next& next, float min, float max)
{
    const std::uint32_t k = next() >> 8;
    if (min == max || std::isnan(min) || std::isnan(max)) return min;
    if (k == kFloatSteps) return max;
    const double t = static_cast<double>(k) / kFloatSteps;
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    if (std::isnan(value)) return min;  // infinite bounds
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return value < low ? low : (value > high ? high : value);
}

template <class Next>
float Value(Next& next)
{
    return static_cast<float>(next() >> 8) / static_cast<float>(kFloatSteps);
}

template <class Next>
glm::vec3 InsideUnitSphere(Next& next)
{
    // A scripted source that always hands out a corner would never land inside; after this
    // many tries the last point is pulled onto the sphere instead.
    constexpr int kTries = 64;
    glm::vec3 point(0.0f);
    for (int i = 0; i < kTries; ++i) {
        point.x = Range(next, -1.0f, 1.0f);
        point.y = Range(next, -1.0f, 1.0f);
        point.z = Range(next, -1.0f, 1.0f);
        if (glm::dot(point, point) <= 1.0f) return point;
    }
    return point / std::sqrt(glm::dot(point, point));
}

template <class Next>
glm::quat Rotation(Next& next)
{
    constexpr float kTwoPi = 6.28318530717958647692f;
    const float u1 = Value(next);
    const float u2 = Value(next) * kTwoPi;
    const float u3 = Value(next) * kTwoPi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    // glm's constructor takes w first.
    return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

} // namespace RandomDraws

} // namespace Brasswick::Engine
