/*
 * Turns the reach of one targeting rule into a text parameter, going from the skill to its target
 * behaviour, then to the rule at targetInfoIndex and its area.
 */
#include "data/SkillI2LocTargetInfoRange.h"

#include "data/I2LocNumberText.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "grid/AreaRange.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

Brasswick::Localization::I2LocParamValue
SkillI2LocTargetInfoRange::GetDynamicParam(const Data::ISkill* skill, std::optional<std::string>& valueUsedForPlural) const
{
    Brasswick::Localization::I2LocParamValue param = NewParam();
    const auto target = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = target ? target->GetInfo(targetInfoIndex) : nullptr;
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    // A missing link anywhere in the chain ends up as a null area, and valueUsedForPlural then
    // keeps what the caller passed in.
    if (!area) return param;
    const Brasswick::Utils::ValueRangeFloat range = area->GetRange();
    param.Value = Data::I2LocNumberText::Range(range);
    // For a reach of 1 to 4 the plural follows 4.
    valueUsedForPlural = Data::I2LocNumberText::Real(range.Max());
    return param;
}

void SkillI2LocTargetInfoRange::Serialize(Brasswick::Engine::Archive& archive)
{
    SkillI2LocDynamicValue::Serialize(archive);
    archive.Field("targetInfoIndex", targetInfoIndex);
}

} // namespace Cindral::Dungeon::Attacks
