#pragma once

#include "platform/util/Color.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brasswick::Utils {

class ColorExtensions {
public:
    static Engine::Color SetAlpha(Engine::Color color, float alpha)
    {
        color.a = alpha;
        return color;
    }

    // Eight upper-case hexadecimal digits, red, green, blue, alpha, each channel clamped to
    // 0..1 and rounded to 0..255, without a leading '#' ("CB2727FF"), as rich text wants it.
    static std::string ToHexRGBA(const Engine::Color& color)
    {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string text;
        text.reserve(8);
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            // NaN reads as 0.
            const float clamped = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
            const auto byte = static_cast<unsigned>(std::lround(clamped * 255.0f));
            text += digits[byte >> 4];
            text += digits[byte & 0xF];
        }
        return text;
    }
};

} // namespace Brasswick::Utils
