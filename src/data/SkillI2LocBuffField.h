#pragma once

#include "data/I2LocNumberText.h"

#include <functional>

namespace Cindral::Dungeon::Attacks {

// The SetData of a buff text value (of a skill or an item) that writes one field or accessor of the buff (`Member`),
// as an integer or, with `AsReal`, as a real.
template <class Base, auto Member, bool AsReal = false>
class SkillI2LocBuffField : public Base {
public:
    void SetData(const typename Base::BuffType& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        const auto value = std::invoke(Member, buff);
        if constexpr (AsReal) {
            this->Write(param, valueUsedForPlural, Data::I2LocNumberText::Real(static_cast<float>(value)));
        } else {
            this->Write(param, valueUsedForPlural, Data::I2LocNumberText::Int(value));
        }
    }
};

} // namespace Cindral::Dungeon::Attacks
