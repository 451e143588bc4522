#pragma once

namespace Brasswick::Engine {

// A linear RGBA colour with float channels, 0 to 1 in the usual range.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace Brasswick::Engine
