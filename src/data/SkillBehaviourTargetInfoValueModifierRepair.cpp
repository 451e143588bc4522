#include "data/SkillBehaviourTargetInfoValueModifierRepair.h"

#include "data/BuffEnhancedRepair.h"
#include "data/SkillEnhancement.h"

#include <algorithm>
#include <climits>

namespace Cindral::Dungeon::Data {

namespace {

int Raised(int bound, long long increase)
{
    return static_cast<int>(std::clamp<long long>(bound + increase, INT_MIN, INT_MAX));
}

} // namespace

Brasswick::Utils::ValueRangeInt SkillBehaviourTargetInfoValueModifierRepair::GetValue(const ISkill& skill) const
{
    const long long increase = SkillEnhancement::Sum(skill, &BuffEnhancedRepair::healIncrease);
    return {Raised(value.min, increase), Raised(value.max, increase)};
}

} // namespace Cindral::Dungeon::Data
