#pragma once

#include "platform/util/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace Brasswick::Engine {

// What a value tween needs of each value kind: interpolation (unclamped, for back eases),
// the relative offset, the distance for speed-based tweens, and a finiteness check.
class TweenValues {
public:
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    template <int N>
    static glm::vec<N, float> Lerp(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t)
    {
        return a + (b - a) * t;
    }
    static Color Lerp(const Color& a, const Color& b, float t)
    {
        return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
    }
    // Shortest way round.
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);

    static float Add(float a, float b) { return a + b; }
    template <int N>
    static glm::vec<N, float> Add(const glm::vec<N, float>& a, const glm::vec<N, float>& b)
    {
        return a + b;
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    // The offset rotation applied after the start one.
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return b * a; }

    static float Distance(float a, float b) { return std::fabs(b - a); }
    template <int N>
    static float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b)
    {
        const auto d = b - a;
        return std::sqrt(glm::dot(d, d));
    }
    static float Distance(const Color& a, const Color& b);
    // Degrees of the shortest turn from a to b.
    static float Distance(const glm::quat& a, const glm::quat& b);

    static bool IsFinite(float v) { return std::isfinite(v); }
    template <int N>
    static bool IsFinite(const glm::vec<N, float>& v)
    {
        for (int i = 0; i < N; ++i) {
            if (!std::isfinite(v[i])) return false;
        }
        return true;
    }
    static bool IsFinite(const Color& c)
    {
        return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
    }
    static bool IsFinite(const glm::quat& q)
    {
        return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
    }
};

} // namespace Brasswick::Engine
