/*
 * Formats the critical attribute of the bound skill's owner and compares it with its raw value,
 * walking from skill to owner to attributes anew on each call.
 */
#include "data/SkillStatI2LocCritical.h"

#include "data/AttributeCritical.h"
#include "data/AttributeModifierContainer.h"
#include "data/ISkill.h"
#include "data/ISkillable.h"
#include "localization/I2LocalizationManager.h"

namespace Cindral::Dungeon::Attacks {

namespace {

Data::AttributeModifierContainer* OwnerAttributes(const Data::ISkill* skill)
{
    // A missing skill, owner or attribute container all end as one null, which GetTerm turns into
    // an empty text and GetState into NEUTRAL.
    Data::ISkillable* owner = skill ? skill->GetSkillable() : nullptr;
    return owner ? owner->FindAttributes() : nullptr;
}

} // namespace

std::string SkillStatI2LocCritical::GetTerm() const
{
    Data::AttributeModifierContainer* attributes = OwnerAttributes(GetSkill());
    if (!attributes) return {};
    const float critical = attributes->GetValue<Data::AttributeCritical>();
    return Boot::I2LocalizationManager::TranslateAndFormat("UI/CharacValuePercent", {Brasswick::Engine::FormatArgument(critical)});
}

SkillStat::STATE SkillStatI2LocCritical::GetState() const
{
    Data::AttributeModifierContainer* attributes = OwnerAttributes(GetSkill());
    if (!attributes) return SkillStat::STATE::NEUTRAL;
    const float current = attributes->GetValue<Data::AttributeCritical>();
    const float raw = attributes->GetRawValue<Data::AttributeCritical>();
    // More is better here: 0.25 against a raw 0.2 is a BUFF, and equal values fall through to
    // NEUTRAL.
    if (current < raw) return SkillStat::STATE::DEBUFF;
    if (current > raw) return SkillStat::STATE::BUFF;
    return SkillStat::STATE::NEUTRAL;
}

} // namespace Cindral::Dungeon::Attacks
