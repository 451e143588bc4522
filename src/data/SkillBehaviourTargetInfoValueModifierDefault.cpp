/*
 * Returns the raw range through its ordering getters and ignores the skill, so stored bounds 7 and
 * 3 come out as 3 and 7.
 */
#include "data/SkillBehaviourTargetInfoValueModifierDefault.h"

namespace Cindral::Dungeon::Data {

Brasswick::Utils::ValueRangeInt SkillBehaviourTargetInfoValueModifierDefault::GetValue(
    ISkill* /*skill*/, const Brasswick::Utils::ValueRangeInt& value) const
{
    return {value.Min(), value.Max()};
}

} // namespace Cindral::Dungeon::Data
