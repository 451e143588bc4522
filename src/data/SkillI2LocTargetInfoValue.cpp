/*
 * Turns the value range of one targeting rule into a text parameter, reaching the rule through the
 * skill's target behaviour by targetInfoIndex.
 */
#include "data/SkillI2LocTargetInfoValue.h"

#include "data/I2LocNumberText.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

Brasswick::Localization::I2LocParamValue
SkillI2LocTargetInfoValue::GetDynamicParam(const Data::ISkill* skill, std::optional<std::string>& valueUsedForPlural) const
{
    Brasswick::Localization::I2LocParamValue param = NewParam();
    const auto target = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = target ? target->GetInfo(targetInfoIndex) : nullptr;
    if (!rule) return param;
    // Each non-null entry overwrites both outputs: ranges 2 to 3 and then 5 to 7 leave the text of
    // 5 to 7 and the plural of 7. A null last entry leaves the one before it in place.
    for (const auto& value : rule->values) {
        if (!value) continue;
        const Brasswick::Utils::ValueRangeInt range = value->GetValue();
        param.Value = Data::I2LocNumberText::Range(range);
        valueUsedForPlural = Data::I2LocNumberText::Int(range.Max());
    }
    return param;
}

void SkillI2LocTargetInfoValue::Serialize(Brasswick::Engine::Archive& archive)
{
    SkillI2LocDynamicValue::Serialize(archive);
    archive.Field("targetInfoIndex", targetInfoIndex);
}

} // namespace Cindral::Dungeon::Attacks
