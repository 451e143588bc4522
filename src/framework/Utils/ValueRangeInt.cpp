/*
 * Averages, draws from and prints an integer range, putting the ends in order for all but the
 * draw.
 */
#include "framework/Utils/ValueRangeInt.h"

#include "framework/Utils/NumberText.h"
#include "platform/core/Random.h"

#include <limits>

namespace Brasswick::Utils {

float ValueRangeInt::GetAvg() const
{
    // The sum in 64 bits, so extreme authored values cannot overflow.
    return static_cast<float>(static_cast<long long>(Min()) + Max()) * 0.5f;
}

int ValueRangeInt::GetRandom() const
{
    // Adding 1 to the largest int would overflow, so that end is passed unchanged. Otherwise 2 to
    // 5 is drawn as [2, 6).
    const int maxExclusive = max == std::numeric_limits<int>::max() ? max : max + 1;
    return Engine::Random::Range(min, maxExclusive);
}

std::string ValueRangeInt::GetText() const
{
    if (Min() == Max()) return NumberText::Of(Min());
    return NumberText::Of(Min()) + "-" + NumberText::Of(Max());
}

std::string ValueRangeInt::ToString() const
{
    return "ValueRangeInt min:" + NumberText::Of(Min()) + " max:" + NumberText::Of(Max());
}

} // namespace Brasswick::Utils
