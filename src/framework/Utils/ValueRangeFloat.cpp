/*
 * Draws a random value from a float range and writes the range as text in two forms.
 */
#include "framework/Utils/ValueRangeFloat.h"

#include "framework/Utils/NumberText.h"
#include "platform/core/Random.h"

namespace Brasswick::Utils {

float ValueRangeFloat::GetRandom() const { return Engine::Random::Range(min, max); }

std::string ValueRangeFloat::GetText() const
{
    // Equal ends print as one number, not a pair.
    if (Min() >= Max()) return NumberText::Of(Min());
    return NumberText::Of(Min()) + "-" + NumberText::Of(Max());
}

std::string ValueRangeFloat::ToString() const
{
    return "ValueRangeFloat min:" + NumberText::Of(Min()) + " max:" + NumberText::Of(Max());
}

} // namespace Brasswick::Utils
