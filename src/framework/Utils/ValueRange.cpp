/*
 * Implements a numeric range for float and int: average, random draw, texts and serialization.
 * Where the two types need different arithmetic, if constexpr picks the branch at compile time.
 */
#include "framework/Utils/ValueRange.h"

#include "framework/Utils/NumberText.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"

#include <limits>

namespace Brasswick::Utils {

namespace {

template <class T>
constexpr const char* kTypeName = std::is_integral_v<T> ? "ValueRangeInt" : "ValueRangeFloat";

} // namespace

template <class T>
float ValueRange<T>::GetAvg() const
{
    if constexpr (std::is_integral_v<T>) {
        // The sum in 64 bits, so extreme authored values cannot overflow.
        return static_cast<float>(static_cast<long long>(Min()) + Max()) * 0.5f;
    } else {
        return (Min() + Max()) * 0.5f;
    }
}

template <class T>
T ValueRange<T>::GetRandom() const
{
    if constexpr (std::is_integral_v<T>) {
        // The integer draw excludes its upper bound, so 1 to 3 is drawn as Range(1, 4). At the
        // largest T the bound stays as it is, because adding 1 would overflow.
        const T maxExclusive = max == std::numeric_limits<T>::max() ? max : max + 1;
        return Engine::Random::Range(min, maxExclusive);
    } else {
        return Engine::Random::Range(min, max);
    }
}

template <class T>
std::string ValueRange<T>::GetText() const
{
    // A range without extent shows one number: 3 to 3 gives "3", 2 to 5 gives "2-5".
    if (Min() >= Max()) return NumberText::Of(Min());
    return NumberText::Of(Min()) + "-" + NumberText::Of(Max());
}

template <class T>
std::string ValueRange<T>::ToString() const
{
    return std::string(kTypeName<T>) + " min:" + NumberText::Of(Min()) + " max:" + NumberText::Of(Max());
}

template <class T>
void ValueRange<T>::Serialize(Engine::Archive& archive)
{
    archive.Field("min", min);
    archive.Field("max", max);
}

// The member bodies live in this source file, so other files can link only against the types
// instantiated here.
template class ValueRange<float>;
template class ValueRange<int>;

} // namespace Brasswick::Utils
