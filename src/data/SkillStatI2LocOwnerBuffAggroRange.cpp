/*
 * Walks from the bound skill through its owner-buff behaviour and taunt buff to that buff's area,
 * and formats the upper bound of the area's range.
 */
#include "data/SkillStatI2LocOwnerBuffAggroRange.h"

#include "data/BuffAggro.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "grid/AreaRangeCircle.h"
#include "localization/I2LocalizationManager.h"

namespace Cindral::Dungeon::Attacks {

std::string SkillStatI2LocOwnerBuffAggroRange::GetTerm() const
{
    const Data::ISkill* skill = GetSkill();
    const auto buffs = skill ? skill->Get<Data::SkillBehaviourOwnerBuffable>() : nullptr;
    const auto aggro = buffs ? buffs->GetBuff<Data::BuffAggro>() : nullptr;
    // Mixing the area pointer with nullptr makes the result a temporary, which the const reference
    // keeps alive to the end of the function; the one test below covers a gap at any step.
    const auto& area = aggro ? aggro->GetArea() : nullptr;
    if (!area) return {};
    return Boot::I2LocalizationManager::TranslateAndFormat("UI/SkillInfoRange",
                                                           {Brasswick::Engine::FormatArgument(area->GetRange().Max())});
}

SkillStat::STATE SkillStatI2LocOwnerBuffAggroRange::GetState() const
{
    return SkillStat::STATE::NEUTRAL;
}

} // namespace Cindral::Dungeon::Attacks
