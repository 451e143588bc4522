#pragma once

#include "data/ISkill.h"
#include "data/SkillI2LocDynamicValue.h"

namespace Cindral::Dungeon::Attacks {

// Shared lookup of the skill text values read from a buff the skill hands out: the skill's
// behaviour of kind `Behaviour`, then its first buff that is a T (kinds derived from T count).
// With both found, SetData writes the value; otherwise the parameter stays without one.
template <class Behaviour, class T>
class SkillI2LocBuffList : public SkillI2LocDynamicValue {
public:
    using BuffType = T;

    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Data::ISkill* skill, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        if (!skill) return param;
        Remember(*skill);
        const auto behaviour = skill->Get<Behaviour>();
        const auto buff = behaviour ? behaviour->template GetBuff<T>() : nullptr;
        if (buff) SetData(*buff, param, valueUsedForPlural);
        return param;
    }

    // Writes the parameter's value and the same text as the plural value.
    virtual void SetData(const T& buff, Brasswick::Localization::I2LocParamValue& param,
                         std::optional<std::string>& valueUsedForPlural) const = 0;

protected:
    // Called with the skill before the lookup; nothing by default.
    virtual void Remember(const Data::ISkill& /*skill*/) const {}
};

} // namespace Cindral::Dungeon::Attacks
