#pragma once

#include "data/Attribute.h"
#include "data/Buff.h"
#include "data/I2LocNumberText.h"

namespace Cindral::Dungeon::Attacks {

// What a buff text value that reads a modifier writes when the buff holds none of its kind.
enum class SkillI2LocMissingModifier { NO_VALUE, EMPTY, ZERO };

// The SetData of a buff text value (of a skill or an item) that writes the buff's first modifier that is a `Kind`
// (kinds derived from it count): its value truncated to an integer.
template <class Base, class Kind, SkillI2LocMissingModifier Missing>
class SkillI2LocBuffModifier : public Base {
public:
    void SetData(const typename Base::BuffType& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        for (const auto& modifier : buff.GetModifiers()) {
            if (dynamic_cast<const Kind*>(modifier.get())) {
                this->Write(param, valueUsedForPlural, Data::I2LocNumberText::Int(modifier->GetValue()));
                return;
            }
        }
        if constexpr (Missing == SkillI2LocMissingModifier::EMPTY) this->Write(param, valueUsedForPlural, "");
        if constexpr (Missing == SkillI2LocMissingModifier::ZERO) this->Write(param, valueUsedForPlural, "0");
    }
};

} // namespace Cindral::Dungeon::Attacks
