#pragma once

#include <string>

namespace Brasswick::Utils {

// A float range authored with its two ends in either order. Min and Max read the smaller and
// larger end; GetRandom draws between the ends as stored, both inclusive.
class ValueRangeFloat {
public:
    float min = 0.0f;
    float max = 0.0f;

    ValueRangeFloat() = default;
    ValueRangeFloat(float min, float max) : min(min), max(max) {}

    float Min() const { return min < max ? min : max; }
    float Max() const { return min < max ? max : min; }
    void Min(float value) { min = value; }
    void Max(float value) { max = value; }

    float GetAvg() const { return (Min() + Max()) * 0.5f; }
    float GetRandom() const;
    std::string GetText() const;
    std::string ToString() const;
};

} // namespace Brasswick::Utils
