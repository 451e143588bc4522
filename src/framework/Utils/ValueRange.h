#pragma once

#include <string>
#include <type_traits>

namespace Brasswick::Engine {
class Archive;
}

namespace Brasswick::Utils {

// A range authored with its two ends in either order. Min and Max read the smaller and larger
// end; GetRandom draws between the ends as stored: both inclusive (an integer range draws from
// the shared generator over [min, max + 1), and stored in reverse gives min without a draw, the
// generator's rule for an empty span). Built for float and int only.
template <class T>
class ValueRange {
public:
    T min = T{};
    T max = T{};

    ValueRange() = default;
    ValueRange(T min, T max) : min(min), max(max) {}

    T Min() const { return min < max ? min : max; }
    T Max() const { return min < max ? max : min; }
    void Min(T value) { min = value; }
    void Max(T value) { max = value; }

    float GetAvg() const;
    T GetRandom() const;
    std::string GetText() const;
    std::string ToString() const;
    // "min" and "max" as stored.
    void Serialize(Engine::Archive& archive);
    // Uses the ends as stored.
    bool Contains(T value) const
        requires std::is_integral_v<T>
    {
        return min <= value && value <= max;
    }
};

using ValueRangeFloat = ValueRange<float>;
using ValueRangeInt = ValueRange<int>;

extern template class ValueRange<float>;
extern template class ValueRange<int>;

} // namespace Brasswick::Utils
