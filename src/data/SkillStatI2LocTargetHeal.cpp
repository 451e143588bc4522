/*
 * Prints the current range of a targeting rule's first value and rates it through RangeState,
 * looking the value up again on each call.
 */
#include "data/SkillStatI2LocTargetHeal.h"

#include "data/I2LocNumberText.h"
#include "data/SkillBehaviourTargetInfoValue.h"

namespace Cindral::Dungeon::Attacks {

std::string SkillStatI2LocTargetHeal::GetTerm() const
{
    // Null covers a lost skill, a missing rule and a rule without values.
    const auto value = GetFirstValue(GetSkill(), index);
    return value ? Data::I2LocNumberText::Range(value->GetValue()) : std::string();
}

SkillStat::STATE SkillStatI2LocTargetHeal::GetState() const
{
    return RangeState(GetFirstValue(GetSkill(), index).get());
}

} // namespace Cindral::Dungeon::Attacks
