#pragma once

#include <string_view>

namespace Brasswick::Engine {

// Where content sits in a box: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

inline constexpr std::string_view kTextAnchorNames[9] = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// The anchor's fraction along an axis: 0 left / top, 0.5 centre, 1 right / bottom.
inline float AnchorFraction(TextAnchor anchor, int axis)
{
    const int index = static_cast<int>(anchor);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

} // namespace Brasswick::Engine
