#pragma once

#include "platform/util/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Brasswick::Engine {

// An 8-bit-per-channel colour, as meshes store their vertex colours.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;

    static std::uint8_t ToByte(float value)
    {
        if (!std::isfinite(value)) {
            return 0;
        }
        // Half away from zero, as lround: the sum is exact in double and never negative, so
        // truncating it is the floor (without lround's call, which meshes pay per vertex).
        const float scaled = std::clamp(value, 0.0f, 1.0f) * 255.0f;
        return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
    }
    static Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

} // namespace Brasswick::Engine
