/*
 * Floors both bounds of a distance range at zero without consulting the skill: -2 to 5 becomes 0
 * to 5.
 */
#include "data/SkillBehaviourTargetInfoModifierRangeDefault.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

Brasswick::Utils::ValueRangeFloat SkillBehaviourTargetInfoModifierRangeDefault::GetRange(
    ISkill* /*skill*/, const Brasswick::Utils::ValueRangeFloat& range) const
{
    return {std::max(0.0f, range.Min()), std::max(0.0f, range.Max())};
}

} // namespace Cindral::Dungeon::Data
