/*
 * Looks up the first value of one targeting rule for each question and answers with its range
 * text, its state or its damage type.
 */
#include "data/SkillStatI2LocTargetDamage.h"

#include "data/I2LocNumberText.h"
#include "data/SkillBehaviourTargetInfoValue.h"

namespace Cindral::Dungeon::Attacks {

std::string SkillStatI2LocTargetDamage::GetTerm() const
{
    const auto value = GetFirstValue(GetSkill(), index);
    return value ? Data::I2LocNumberText::Range(value->GetValue()) : std::string();
}

SkillStat::STATE SkillStatI2LocTargetDamage::GetState() const
{
    // The shared pointer from GetFirstValue lives until the full expression ends, so the raw
    // pointer stays valid throughout RangeState.
    return RangeState(GetFirstValue(GetSkill(), index).get());
}

Grids::DamageConstant::DAMAGE_TYPE SkillStatI2LocTargetDamage::GetDamageType() const
{
    const auto value = GetFirstValue(GetSkill(), index);
    return value ? value->GetDamageType() : Grids::DamageConstant::DAMAGE_TYPE::NONE;
}

} // namespace Cindral::Dungeon::Attacks
