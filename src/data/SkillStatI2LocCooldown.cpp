/*
 * Reads the bound skill's cooldown afresh for the text and for the state; without a skill or
 * cooldown behaviour the text is empty and the state neutral.
 */
#include "data/SkillStatI2LocCooldown.h"

#include "data/I2LocNumberText.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourCooldown.h"

namespace Cindral::Dungeon::Attacks {

std::string SkillStatI2LocCooldown::GetTerm() const
{
    const Data::ISkill* skill = GetSkill();
    const auto cooldown = skill ? skill->Get<Data::SkillBehaviourCooldown>() : nullptr;
    return cooldown ? Data::I2LocNumberText::Int(cooldown->GetCooldown()) : std::string();
}

SkillStat::STATE SkillStatI2LocCooldown::GetState() const
{
    const Data::ISkill* skill = GetSkill();
    const auto cooldown = skill ? skill->Get<Data::SkillBehaviourCooldown>() : nullptr;
    if (!cooldown) return SkillStat::STATE::NEUTRAL;
    const int raw = cooldown->GetRawCooldown();
    const int current = cooldown->GetCooldown();
    // A longer cooldown is worse for the owner: raw 3 with current 4 is a DEBUFF, and raw 3 with
    // current 2 is a BUFF.
    if (raw < current) return SkillStat::STATE::DEBUFF;
    if (current < raw) return SkillStat::STATE::BUFF;
    return SkillStat::STATE::NEUTRAL;
}

} // namespace Cindral::Dungeon::Attacks
