/*
 * Turns a bool into 1 or 0, in constant expressions too.
 */
#pragma once

namespace Cindral::Boot {

class BoolExtensions {
public:
    static constexpr int ToInt(bool value) { return value ? 1 : 0; }
};

} // namespace Cindral::Boot
