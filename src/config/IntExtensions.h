#pragma once

#include <cstdint>
#include <limits>

namespace Cindral::Boot {

class IntExtensions {
public:
    static constexpr bool ToBool(int value) { return value != 0; }

    // Counts and options come from save files and content: a sum or product worked out in 64
    // bits is held to the int range instead of wrapping.
    static constexpr int Saturate(std::int64_t value)
    {
        constexpr std::int64_t low = std::numeric_limits<int>::min();
        constexpr std::int64_t high = std::numeric_limits<int>::max();
        return static_cast<int>(value < low ? low : (value > high ? high : value));
    }

    static constexpr int SaturatedAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
};

} // namespace Cindral::Boot
