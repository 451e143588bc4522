/*
 * Prints the upper bound of a targeting rule's area range and rates it against the raw upper
 * bound, fetching rule and area again on each call.
 */
#include "data/SkillStatI2LocTargetRange.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "grid/AreaRange.h"
#include "localization/I2LocalizationManager.h"

namespace Cindral::Dungeon::Attacks {

std::string SkillStatI2LocTargetRange::GetTerm() const
{
    const auto rule = GetRule(GetSkill(), index);
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    // A rule can come without an area, and that ends in the empty text just as a missing rule
    // does.
    if (!area) return {};
    return Boot::I2LocalizationManager::TranslateAndFormat("UI/SkillInfoRange",
                                                           {Brasswick::Engine::FormatArgument(area->GetRange().Max())});
}

SkillStat::STATE SkillStatI2LocTargetRange::GetState() const
{
    const auto rule = GetRule(GetSkill(), index);
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    if (!area) return SkillStat::STATE::NEUTRAL;
    // Only the upper bounds count: a raw range of 1 to 5 that becomes 2 to 5 stays NEUTRAL.
    const float raw = area->GetRawRange().Max();
    const float current = area->GetRange().Max();
    if (raw > current) return SkillStat::STATE::DEBUFF;
    if (raw < current) return SkillStat::STATE::BUFF;
    return SkillStat::STATE::NEUTRAL;
}

} // namespace Cindral::Dungeon::Attacks
