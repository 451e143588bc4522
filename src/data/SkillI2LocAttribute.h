#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/I2LocNumberText.h"
#include "data/ISkill.h"
#include "data/SkillI2LocDynamicValue.h"

namespace Cindral::Dungeon::Attacks {

// A skill text value: the skill's own attribute of kind T, after its modifiers, as a real.
// Nothing is created: a skill without that attribute gives no value.
template <class T>
class SkillI2LocAttribute : public SkillI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Data::ISkill* skill, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        // The lookup reads the container only; the skill's attributes are not const-qualified.
        auto* attributes = skill ? const_cast<Data::ISkill*>(skill)->FindAttributes() : nullptr;
        if (!attributes) return param;
        if (const auto attribute = attributes->template Has<T>()) {
            Write(param, valueUsedForPlural, Data::I2LocNumberText::Real(attribute->GetValue()));
        }
        return param;
    }
};

} // namespace Cindral::Dungeon::Attacks
