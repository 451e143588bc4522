#pragma once

#include <string>

namespace Brasswick::Utils {

// An integer range authored with its two ends in either order. Min and Max read the smaller
// and larger end; Contains and GetRandom use the ends as stored.
class ValueRangeInt {
public:
    int min = 0;
    int max = 0;

    ValueRangeInt() = default;
    ValueRangeInt(int min, int max) : min(min), max(max) {}

    int Min() const { return min < max ? min : max; }
    int Max() const { return min < max ? max : min; }
    void Min(int value) { min = value; }
    void Max(int value) { max = value; }

    float GetAvg() const;
    // One draw from the shared generator over [min, max + 1). Stored in reverse, the range
    // gives min without a draw (the generator's rule for an empty span).
    int GetRandom() const;
    std::string GetText() const;
    std::string ToString() const;
    bool Contains(int value) const { return min <= value && value <= max; }
};

} // namespace Brasswick::Utils
