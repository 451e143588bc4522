/*
 * Shows a shield's full strength: the amount in the buff plus the bonus of a prism shield
 * enhancement among the owner's skills.
 */
#include "data/SkillI2LocOwnerBuffableShield.h"

#include "data/BuffEnhancedPrismShield.h"
#include "data/I2LocNumberText.h"
#include "data/ISkillable.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"

namespace Cindral::Dungeon::Attacks {

void SkillI2LocOwnerBuffableShield::SetData(const Data::BuffShield& buff, Brasswick::Localization::I2LocParamValue& param,
                                            std::optional<std::string>& valueUsedForPlural) const
{
    int shield = buff.shieldAmount;
    // Depends on Remember having stored the skill of this reading. Any missing link in the chain
    // below ends in null and leaves the plain amount.
    const Data::ISkill* skill = GetLastSkill();
    Data::ISkillable* owner = skill ? skill->GetSkillable() : nullptr;
    const Data::SkillContainer* skills = owner ? owner->FindSkills() : nullptr;
    const auto enhancement = skills ? skills->Get(Data::SkillBehaviourTag::TAG::ENHANCE_PRISM_SHIELD) : nullptr;
    const auto buffs = enhancement ? enhancement->Get<Data::SkillBehaviourOwnerBuffable>() : nullptr;
    // An amount of 3 with a strength of 2 shows 5.
    if (const auto prism = buffs ? buffs->GetBuff<Data::BuffEnhancedPrismShield>() : nullptr) shield += prism->strength;
    Write(param, valueUsedForPlural, Data::I2LocNumberText::Int(shield));
}

} // namespace Cindral::Dungeon::Attacks
