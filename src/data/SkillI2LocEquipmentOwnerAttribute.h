#pragma once

#include "data/EquipmentBehaviourOwnerAttributeModifier.h"
#include "data/I2LocNumberText.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillI2LocDynamicValue.h"

namespace Cindral::Dungeon::Attacks {

// A skill text value: the attribute of kind T that the skill's item gives its wearer, as a
// real; no value without an item, that behaviour or that attribute.
template <class T>
class SkillI2LocEquipmentOwnerAttribute : public SkillI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Data::ISkill* skill, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        const Data::IEquipment* equipment = skill ? skill->GetEquipment() : nullptr;
        const auto behaviour = equipment ? equipment->Get<Data::EquipmentBehaviourOwnerAttributeModifier>() : nullptr;
        if (!behaviour) return param;
        if (const auto attribute = behaviour->GetAttributes().template Has<T>()) {
            Write(param, valueUsedForPlural, Data::I2LocNumberText::Real(attribute->GetValue()));
        }
        return param;
    }
};

} // namespace Cindral::Dungeon::Attacks
