#pragma once

namespace Brasswick::Utils {

class IComparableExtensions {
public:
    // The lower bound is tested first, so with min above max a value below min gives min.
    template <class T>
    static T Clamp(const T& val, const T& min, const T& max)
    {
        if (val < min) return min;
        if (!(max < val)) return val;
        return max;
    }
};

} // namespace Brasswick::Utils
