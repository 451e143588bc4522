#pragma once

#include "data/I2LocNumberText.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillI2LocDynamicValue.h"

namespace Cindral::Dungeon::Attacks {

// A skill text value: the attribute of kind T among the modifiers the skill gives its owner,
// as a real; no value without that behaviour or attribute.
template <class T>
class SkillI2LocOwnerAttributeModifier : public SkillI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Data::ISkill* skill, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        const auto behaviour = skill ? skill->Get<Data::SkillBehaviourOwnerAttributeModifier>() : nullptr;
        if (!behaviour) return param;
        if (const auto attribute = behaviour->GetAttributes().template Has<T>()) {
            Write(param, valueUsedForPlural, Data::I2LocNumberText::Real(attribute->GetValue()));
        }
        return param;
    }
};

} // namespace Cindral::Dungeon::Attacks
