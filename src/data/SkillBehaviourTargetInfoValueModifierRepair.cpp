#include "data/SkillBehaviourTargetInfoValueModifierRepair.h"

#include "data/BuffEnhancedRepair.h"
#include "data/SkillEnhancement.h"

#include <algorithm>
#include <climits>

namespace Cindral::Dungeon::Data {

namespace {

// Content may hold any int; the sum must not wrap onto a heal of the other sign.
int Raised(int bound, long long increase)
{
    return static_cast<int>(std::clamp<long long>(bound + increase, INT_MIN, INT_MAX));
}

} // namespace

Brasswick::Utils::ValueRangeInt SkillBehaviourTargetInfoValueModifierRepair::GetValue(
    ISkill* skill, const Brasswick::Utils::ValueRangeInt& value) const
{
    const long long increase = skill ? SkillEnhancement::Sum(*skill, &BuffEnhancedRepair::healIncrease) : 0;
    return {Raised(value.Min(), increase), Raised(value.Max(), increase)};
}

} // namespace Cindral::Dungeon::Data
