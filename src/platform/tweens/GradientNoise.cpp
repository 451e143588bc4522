/*
 * At finds the lattice cell holding the point, lets Hash pick a gradient for each of the four
 * corners through Corner, and blends first along x, then along y. There is no stored state, so the
 * value depends on the inputs alone.
 */
#include "platform/tweens/GradientNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Brasswick::Engine {

namespace {

// Works in unsigned arithmetic, where overflow wraps by definition; negative coordinates convert
// the same way.
std::uint32_t Hash(std::int32_t x, std::int32_t y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// At the corner itself dx and dy are 0, so it adds nothing there.
float Corner(std::int32_t ix, std::int32_t iy, float dx, float dy)
{
    constexpr float d = 0.70710678f;
    static constexpr float gradients[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    const float* g = gradients[Hash(ix, iy) & 7u];
    return g[0] * dx + g[1] * dy;
}

// Slope and curvature are 0 at both ends, so neighbouring cells join without a crease. Fade(0.5)
// is 0.5.
float Fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float GradientNoise::At(float x, float y)
{
    // Must come before the integer casts, which are undefined for NaN and infinity.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Wraps far from the origin rather than overflow; the pattern repeats every 2^24 units.
    const auto ix = static_cast<std::int32_t>(std::fmod(fx, 16777216.0f));
    const auto iy = static_cast<std::int32_t>(std::fmod(fy, 16777216.0f));
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float bottom = Corner(ix, iy, dx, dy) + (Corner(ix + 1, iy, dx - 1.0f, dy) - Corner(ix, iy, dx, dy)) * u;
    const float top = Corner(ix, iy + 1, dx, dy - 1.0f)
        + (Corner(ix + 1, iy + 1, dx - 1.0f, dy - 1.0f) - Corner(ix, iy + 1, dx, dy - 1.0f)) * u;
    const float value = bottom + (top - bottom) * v;
    return std::clamp(0.5f + value * 0.70710678f, 0.0f, 1.0f);
}

} // namespace Brasswick::Engine
