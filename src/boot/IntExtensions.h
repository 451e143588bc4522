/*
 * Maps zero to false and other integers, negative ones included, to true.
 */
#pragma once

namespace Cindral::Boot {

class IntExtensions {
public:
    static constexpr bool ToBool(int value) { return value != 0; }
};

} // namespace Cindral::Boot
